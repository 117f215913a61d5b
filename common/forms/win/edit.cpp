/*
 * Creates a one-line system edit box with its font, read-only and digit-only styles and length
 * limit. It turns EN_CHANGE notifications into on_change.
 */
#include "common/forms/win/edit.h"

namespace forms {

bool Edit::create(Window& parent, const EditOptions& o) {
  font_ = make_font(o.font);
  WindowParams params = child_params(
      parent, o, WS_TABSTOP | ES_AUTOHSCROLL | (o.read_only ? ES_READONLY : 0) | (o.digits_only ? ES_NUMBER : 0));
  // The client edge gives the sunken border.
  params.ex_style = WS_EX_CLIENTEDGE;
  params.native_class = "EDIT";
  if (!create_window(params)) return false;
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  // Only a positive limit is sent; 0 keeps the control's default limit.
  if (o.max_length > 0) SendMessageA(handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(o.max_length), 0);
  return true;
}

bool Edit::notify(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  // EN_CHANGE comes for changes set by code as well as typed ones.
  if (msg == WM_COMMAND && HIWORD(wp) == EN_CHANGE) {
    on_change.fire(ChangeEvent{});
    result = 0;
    return true;
  }
  return false;
}

}  // namespace forms
