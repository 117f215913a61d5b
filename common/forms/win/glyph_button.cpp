#include "common/forms/win/glyph_button.h"

namespace forms {

void GlyphButton::take_face(GlyphButtonOptions& o) {
  glyph_ = std::move(o.glyph);
  font_ = make_font(o.font);
  repeat_ms_ = o.repeat_interval_ms;
}

bool GlyphButton::start_repeat_support() {
  if (repeat_ms_ == 0) return true;
  if (!repeat_.create(*this, {repeat_ms_, false})) return false;
  repeat_.on_timer = [this] { on_click.fire(ClickEvent{}); };
  return true;
}

void GlyphButton::set_glyph(win::Bitmap glyph) {
  glyph_ = std::move(glyph);
  invalidate();
}

void GlyphButton::repeat_pressed() {
  if (repeat_ms_ > 0) repeat_.set_enabled(true);
}

void GlyphButton::repeat_released() { repeat_.set_enabled(false); }

void GlyphButton::capture_lost() {
  repeat_.set_enabled(false);
  Window::capture_lost();
}

bool GlyphButton::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_ENABLE:
      if (!wp) repeat_.set_enabled(false);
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
