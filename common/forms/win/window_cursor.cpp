// The cursor over a window: the parent decides first (ultimately the form
// and its screen cursor), then the window's own cursor, then the class's.
#include <windows.h>

#include "common/forms/win/window.h"

namespace forms {

bool Window::handle_set_cursor(WPARAM wp, LPARAM lp, LRESULT& result) {
  if (LOWORD(lp) != HTCLIENT || !cursor_) return false;
  HWND parent = GetParent(hwnd_);
  if (!parent || !SendMessageA(parent, WM_SETCURSOR, wp, lp)) SetCursor(cursor_);
  result = TRUE;
  return true;
}

void Window::set_cursor(HCURSOR cursor) {
  cursor_ = cursor;
  if (!hwnd_) return;
  // Under the pointer now: the change shows without waiting for a move.
  POINT at{};
  if (GetCursorPos(&at) && (WindowFromPoint(at) == hwnd_ || GetCapture() == hwnd_)) {
    SendMessageA(hwnd_, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

}  // namespace forms
