#include "common/forms/win/button.h"

#include "common/forms/win/button_face.h"
#include "common/forms/win/form.h"

namespace forms {
namespace {

Form* form_of(HWND w) {
  HWND root = GetAncestor(w, GA_ROOT);
  return dynamic_cast<Form*>(Window::from_handle(root));
}

}  // namespace

bool Button::create(Window& parent, ButtonOptions o) {
  glyph_ = std::move(o.glyph);
  font_ = make_font(o.font);
  modal_result_ = o.modal_result;
  return create_window(child_params(parent, o, WS_TABSTOP));
}

void Button::set_glyph(win::Bitmap glyph) {
  glyph_ = std::move(glyph);
  invalidate();
}

void Button::click() {
  if (!handle() || !enabled()) return;
  const int result = modal_result_;
  HWND self = handle();
  if (on_click) on_click();
  if (result != 0 && IsWindow(self)) {
    if (Form* form = form_of(self)) form->close(result);
  }
}

void Button::refresh_look() {
  if (pressed_look() == looked_down_) return;
  looked_down_ = pressed_look();
  invalidate();
}

void Button::mouse_pressed(const MouseEvent& e) {
  if (e.button == MouseButton::Left) SetFocus(handle());
  refresh_look();
}

void Button::mouse_moved(const MouseEvent&) { refresh_look(); }

void Button::mouse_released(const MouseEvent&) { refresh_look(); }

bool Button::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_KEYDOWN:
      if (wp == VK_SPACE || wp == VK_RETURN) {
        click();
        return true;
      }
      return false;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      invalidate();
      return false;
    default:
      return Window::handle_message(msg, wp, lp, result);
  }
}

void Button::paint(const PaintEvent& e) {
  RECT r{};
  GetClientRect(handle(), &r);
  FaceState state;
  state.down = pressed_look();
  state.enabled = enabled();
  state.focused = GetFocus() == handle();
  paint_button_face(e.dc, r, FaceStyle::Raised, state, glyph_.get(), font_.get(), caption());
}

}  // namespace forms
