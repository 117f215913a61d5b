// Messages into the window objects: the two static procedures, the guard
// that stops exceptions, the dispatch order, and the notifications a parent
// passes on to the child that sent them.
#include <windows.h>

#include <exception>

#include "common/forms/win/error_box.h"
#include "common/forms/win/window.h"

namespace forms {
namespace {

// The object that CreateWindowExA carried: an MDI child created with
// WS_EX_MDICHILD gets it inside the MDICREATESTRUCT the system makes.
Window* created_object(LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
  if (!cs || !cs->lpCreateParams) return nullptr;
  if (cs->dwExStyle & WS_EX_MDICHILD) {
    return reinterpret_cast<Window*>(static_cast<const MDICREATESTRUCTA*>(cs->lpCreateParams)->lParam);
  }
  return static_cast<Window*>(cs->lpCreateParams);
}

}  // namespace

LRESULT CALLBACK Window::procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Window* self = nullptr;
  if (msg == WM_NCCREATE) {
    self = created_object(lp);
    if (self) {
      SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
      self->attach(w);
    }
  } else {
    self = reinterpret_cast<Window*>(GetWindowLongPtrA(w, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcA(w, msg, wp, lp);
  return guarded_dispatch(self, w, msg, wp, lp, nullptr);
}

LRESULT CALLBACK Window::subclass_procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Window* self = from_handle(w);
  if (!self || !self->native_proc_) return DefWindowProcA(w, msg, wp, lp);
  return guarded_dispatch(self, w, msg, wp, lp, self->native_proc_);
}

LRESULT Window::guarded_dispatch(Window* self, HWND w, UINT msg, WPARAM wp, LPARAM lp, WNDPROC native) {
  try {
    return self->dispatch(msg, wp, lp);
  } catch (const std::exception& e) {
    show_error(&e);
  } catch (...) {
    show_error(nullptr);
  }
  // The window may be gone by now; the system's own handling is then a
  // harmless no-op.
  if (from_handle(w) == self) return self->default_procedure(msg, wp, lp);
  return native ? CallWindowProcA(native, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

LRESULT Window::default_procedure(UINT msg, WPARAM wp, LPARAM lp) {
  return native_proc_ ? CallWindowProcA(native_proc_, hwnd_, msg, wp, lp) : DefWindowProcA(hwnd_, msg, wp, lp);
}

LRESULT Window::dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    const LRESULT result = default_procedure(msg, wp, lp);
    detach();
    return result;
  }
  LRESULT result = 0;
  if (route_to_child(msg, wp, lp, result)) return result;
  if (handle_mouse(msg, wp, lp)) return 0;
  track_capture(msg, lp);
  if (msg == WM_TIMER) {
    on_timer_message.fire(TimerMessage{static_cast<UINT_PTR>(wp)});
    return 0;
  }
  if (fire_input_event(msg, wp, lp) || !hwnd_) return 0;
  if (!is_native() && handle_message(msg, wp, lp, result)) return result;
  return default_procedure(msg, wp, lp);
}

// The events of keys, characters, focus and size; true when a listener
// handled a key or character, which the control then does not see.
bool Window::fire_input_event(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_KEYDOWN: {
      KeyEvent e{static_cast<UINT>(wp), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, this};
      return on_key_down.fire(e);
    }
    case WM_CHAR: {
      CharEvent e{static_cast<char>(wp)};
      return on_char.fire(e);
    }
    case WM_SETFOCUS:
      on_focus_in.fire(FocusEvent{reinterpret_cast<HWND>(wp)});
      return false;
    case WM_KILLFOCUS:
      on_focus_out.fire(FocusEvent{reinterpret_cast<HWND>(wp)});
      return false;
    case WM_SIZE:
      on_size.fire(SizeEvent{{LOWORD(lp), HIWORD(lp)}});
      return false;
    default:
      return false;
  }
}

bool Window::route_to_child(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  HWND child = nullptr;
  switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      child = reinterpret_cast<HWND>(lp);
      break;
    case WM_NOTIFY:
      child = lp ? reinterpret_cast<const NMHDR*>(lp)->hwndFrom : nullptr;
      break;
    case WM_DRAWITEM:
      child = lp ? reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->hwndItem : nullptr;
      break;
    default:
      return false;
  }
  Window* target = from_handle(child);
  if (!target || target == this) return false;
  if (target->notify(msg, wp, lp, result)) return true;
  if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) {
    SetBkColor(reinterpret_cast<HDC>(wp), background());
    result = reinterpret_cast<LRESULT>(background_brush());
    return true;
  }
  return false;
}

bool Window::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  if (handle_paint_message(msg, wp, result)) return true;
  switch (msg) {
    case WM_SETTEXT:
      result = DefWindowProcA(hwnd_, msg, wp, lp);
      InvalidateRect(hwnd_, nullptr, TRUE);
      return true;
    case WM_SETCURSOR:
      return handle_set_cursor(wp, lp, result);
    default:
      return false;
  }
}

void Window::clicked() { on_click.fire(ClickEvent{}); }

}  // namespace forms
