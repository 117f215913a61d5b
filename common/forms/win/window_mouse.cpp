// The mouse on a window: the form's preview first, then the capture that a
// press takes on the layer's own controls (so the release arrives wherever
// it happens), the press tracking of push buttons, and the events.
#include <windows.h>

#include <windowsx.h>

#include "common/forms/win/form.h"
#include "common/forms/win/window.h"

namespace forms {
namespace {

struct MouseMessage {
  bool is_mouse = false;
  MouseAction action = MouseAction::Move;
  MouseButton button = MouseButton::None;
};

MouseButton held_button(WPARAM held) {
  if (held & MK_LBUTTON) return MouseButton::Left;
  if (held & MK_RBUTTON) return MouseButton::Right;
  if (held & MK_MBUTTON) return MouseButton::Middle;
  return MouseButton::None;
}

MouseMessage classify(UINT msg, WPARAM wp) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      return {true, MouseAction::Down, MouseButton::Left};
    case WM_RBUTTONDOWN:
      return {true, MouseAction::Down, MouseButton::Right};
    case WM_MBUTTONDOWN:
      return {true, MouseAction::Down, MouseButton::Middle};
    case WM_LBUTTONDBLCLK:
      return {true, MouseAction::DoubleClick, MouseButton::Left};
    case WM_RBUTTONDBLCLK:
      return {true, MouseAction::DoubleClick, MouseButton::Right};
    case WM_MBUTTONDBLCLK:
      return {true, MouseAction::DoubleClick, MouseButton::Middle};
    case WM_LBUTTONUP:
      return {true, MouseAction::Up, MouseButton::Left};
    case WM_RBUTTONUP:
      return {true, MouseAction::Up, MouseButton::Right};
    case WM_MBUTTONUP:
      return {true, MouseAction::Up, MouseButton::Middle};
    case WM_MOUSEMOVE:
      return {true, MouseAction::Move, held_button(wp)};
    default:
      return {};
  }
}

}  // namespace

bool Window::handle_mouse(UINT msg, WPARAM wp, LPARAM lp) {
  const MouseMessage kind = classify(msg, wp);
  if (!kind.is_mouse) return false;
  // Posted input reaches a disabled window too; a user could not click it.
  if (!IsWindowEnabled(hwnd_)) return true;
  MouseEvent e;
  e.button = kind.button;
  e.action = kind.action;
  e.at = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  e.shift = (wp & MK_SHIFT) != 0;
  e.control = (wp & MK_CONTROL) != 0;
  e.alt = GetKeyState(VK_MENU) < 0;
  e.source = this;
  // The form sees every mouse message of its controls first.
  if (Form* form = form_of(hwnd_); form && form->preview_mouse(e)) return true;
  if (!hwnd_) return true;
  e.handled = false;

  const Size size = client_size();
  const bool inside = Rect{0, 0, size.width, size.height}.contains(e.at);
  const bool own = !is_native();
  switch (kind.action) {
    case MouseAction::Down:
    case MouseAction::DoubleClick:
      // A double-click message is a press too.
      if (own && captures_mouse()) SetCapture(hwnd_);
      if (own && e.button == MouseButton::Left) press_.press(inside);
      mouse_pressed(e);
      if (hwnd_) on_mouse_down.fire(e);
      if (hwnd_ && kind.action == MouseAction::DoubleClick) {
        e.handled = false;
        on_double_click.fire(e);
      }
      break;
    case MouseAction::Move:
      if (own) press_.move(inside);
      mouse_moved(e);
      if (hwnd_) on_mouse_move.fire(e);
      break;
    case MouseAction::Up: {
      const bool click = own && e.button == MouseButton::Left && press_.release(inside);
      if (own && GetCapture() == hwnd_) ReleaseCapture();
      mouse_released(e);
      if (click && hwnd_) clicked();
      if (hwnd_) on_mouse_up.fire(e);
      break;
    }
  }
  return own;
}

void Window::track_capture(UINT msg, LPARAM lp) {
  if (msg == WM_CANCELMODE) {
    // The system stops every drag (a dialog comes up, the window is being
    // disabled): give the capture back, which ends the press below (and
    // tells the listeners through WM_CAPTURECHANGED).
    const bool held = GetCapture() == hwnd_;
    if (held) ReleaseCapture();
    capture_lost();
    if (!held && hwnd_) on_capture_lost.fire(CaptureEvent{});
  } else if (msg == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lp) != hwnd_) {
    capture_lost();
    if (hwnd_) on_capture_lost.fire(CaptureEvent{});
  }
}

void Window::capture_lost() {
  if (!press_.held()) return;
  press_.cancel();
  InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace forms
