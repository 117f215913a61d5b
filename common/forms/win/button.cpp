/*
 * Sets up a Button as a raised push button that closes its form with its modal result, and
 * registers it as that form's default or cancel button. Mouse releases (clicked), Space and Enter,
 * and the form's dialog keys all end in click().
 */
#include "common/forms/win/button.h"

#include "common/forms/win/form.h"

namespace forms {

bool Button::create(Window& parent, ButtonOptions o) {
  modal_result_ = o.modal_result;
  if (!create_button(parent, o, FaceStyle::Raised, WS_TABSTOP)) return false;
  // Registration needs a Form above the parent; without one the default and cancel flags have no
  // effect.
  if (o.is_default || o.cancel) {
    if (Form* form = form_of(parent.handle())) {
      if (o.is_default) form->set_default_button(this);
      if (o.cancel) form->set_cancel_button(this);
    }
  }
  return true;
}

void Button::click() {
  if (!handle() || !enabled()) return;
  // The result and handle are read before the handlers run, because a handler may close the form
  // or destroy the button; IsWindow then checks that the handle still names a window.
  const int result = modal_result_;
  HWND self = handle();
  on_click.fire(ClickEvent{});
  if (result != 0 && IsWindow(self)) {
    if (Form* form = form_of(self)) form->close(result);
  }
}

void Button::mouse_pressed(const MouseEvent& e) {
  if (e.button == MouseButton::Left) SetFocus(handle());
  GlyphButton::mouse_pressed(e);
}

bool Button::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_KEYDOWN:
      if (wp == VK_SPACE || wp == VK_RETURN) {
        click();
        return true;
      }
      return false;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      invalidate();
      return false;
    default:
      return GlyphButton::handle_message(msg, wp, lp, result);
  }
}

}  // namespace forms
