/*
 * Creates a system auto check box with its own font and starting state, reads and sets the check
 * through BM_ messages, and turns BN_CLICKED notifications into on_click.
 */
#include "common/forms/win/check_box.h"

namespace forms {

bool CheckBox::create(Window& parent, const CheckBoxOptions& o) {
  font_ = make_font(o.font);
  WindowParams params = child_params(parent, o, WS_TABSTOP | BS_AUTOCHECKBOX);
  params.native_class = "BUTTON";
  if (!create_window(params)) return false;
  // The font is held in font_ because the control keeps using it; FALSE skips a redraw.
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  // This can only be set once the handle exists.
  set_checked(o.checked);
  return true;
}

bool CheckBox::checked() const { return handle() && SendMessageA(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::set_checked(bool on) {
  if (handle()) SendMessageA(handle(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::notify(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  // An auto check box toggles its state before it sends BN_CLICKED, so handlers already see the
  // new checked().
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
    on_click.fire(ClickEvent{});
    result = 0;
    return true;
  }
  return false;
}

}  // namespace forms
