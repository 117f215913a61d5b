// The cursor over a window: the form's screen cursor first, then the
// pointer its holder chose, then the window's own cursor, then the class's.
#include <windows.h>

#include "common/forms/win/form.h"
#include "common/forms/win/window.h"

namespace forms {
namespace {

bool pointer_over(HWND window) {
  if (GetCapture() == window) return true;
  POINT at{};
  return GetCursorPos(&at) && WindowFromPoint(at) == window;
}

}  // namespace

bool Window::handle_set_cursor(WPARAM, LPARAM lp, LRESULT& result) {
  if (LOWORD(lp) != HTCLIENT || (!pointer_.active && !cursor_)) return false;
  // The default handling asks the parents, up to the form, which shows it.
  const Form* form = form_of(hwnd_);
  if (form && form != this && form->screen_cursor().active) return false;
  SetCursor(pointer_.active ? pointer_.handle : cursor_);
  result = TRUE;
  return true;
}

void Window::set_cursor(HCURSOR cursor) {
  cursor_ = cursor;
  show_cursor_now();
}

void Window::set_pointer(const ScreenCursor& pointer) {
  pointer_ = pointer;
  show_cursor_now();
}

// Under the pointer now: the change shows without waiting for a move.
void Window::show_cursor_now() {
  if (!hwnd_ || !pointer_over(hwnd_)) return;
  SendMessageA(hwnd_, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

}  // namespace forms
