#include "common/forms/win/glyph_button.h"

namespace forms {

void GlyphButton::take_face(GlyphButtonOptions& o) {
  glyph_ = std::move(o.glyph);
  font_ = make_font(o.font);
}

void GlyphButton::set_glyph(win::Bitmap glyph) {
  glyph_ = std::move(glyph);
  invalidate();
}

bool GlyphButton::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_ENABLE:
      invalidate();
      return false;
    default:
      return Window::handle_message(msg, wp, lp, result);
  }
}

void GlyphButton::paint_face(HDC dc, FaceStyle style, bool down, bool focused) const {
  RECT r{};
  GetClientRect(handle(), &r);
  FaceState state;
  state.down = down;
  state.enabled = enabled();
  state.focused = focused;
  paint_button_face(dc, r, style, state, glyph_.get(), font_.get(), caption());
}

}  // namespace forms
