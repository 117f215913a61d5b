/*
 * Builds and paints the face shared by the push buttons and runs their repeat. create_button
 * stores the glyph, face style and font before it makes the window, then adds a Timer whose ticks
 * fire on_click. The mouse handlers start and stop that timer and repaint only when the down look
 * has changed; paint records the look it drew so that refresh_look has something to compare
 * against.
 */
#include "common/forms/win/glyph_button.h"

namespace forms {

bool GlyphButton::create_button(Window& parent, GlyphButtonOptions& o, FaceStyle face, DWORD extra) {
  glyph_ = std::move(o.glyph);
  style_ = face;
  font_ = make_font(o.font);
  repeat_ms_ = o.repeat_interval_ms;
  if (!create_window(child_params(parent, o, extra))) return false;
  // An interval of 0 creates no timer, and mouse_pressed checks repeat_ms_ before it enables one.
  if (repeat_ms_ == 0) return true;
  if (!repeat_.create(*this, {repeat_ms_, false})) return false;
  repeat_.on_timer = [this] { on_click.fire(ClickEvent{}); };
  return true;
}

void GlyphButton::set_glyph(win::Bitmap glyph) {
  glyph_ = std::move(glyph);
  invalidate();
}

void GlyphButton::refresh_look() {
  if (looks_down() != looked_down_) invalidate();
}

void GlyphButton::mouse_pressed(const MouseEvent&) {
  refresh_look();
  if (repeat_ms_ > 0) repeat_.set_enabled(true);
}

void GlyphButton::mouse_moved(const MouseEvent&) { refresh_look(); }

void GlyphButton::mouse_released(const MouseEvent&) {
  repeat_.set_enabled(false);
  refresh_look();
}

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
      // Disabling the button stops a running repeat. Re-enabling does not restart it; only a new
      // press does.
      if (!wp) repeat_.set_enabled(false);
      invalidate();
      return false;
    default:
      return Window::handle_message(msg, wp, lp, result);
  }
}

void GlyphButton::paint(const PaintEvent& e) {
  RECT r{};
  GetClientRect(handle(), &r);
  FaceState state;
  // looked_down_ keeps what this paint showed, so refresh_look repaints only when the look
  // changes.
  state.down = looked_down_ = looks_down();
  state.enabled = enabled();
  // Only a button that takes the focus shows it (speed buttons never do).
  state.focused = is_tab_stop() && GetFocus() == handle();
  paint_button_face(e.dc, r, style_, state, glyph_.get(), font_.get(), caption());
}

}  // namespace forms
