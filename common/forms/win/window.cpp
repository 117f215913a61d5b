#include "common/forms/win/window.h"

#include <windowsx.h>

#include <algorithm>
#include <exception>

#include "common/forms/win/error_box.h"
#include "common/forms/win/module.h"
#include "common/forms/win/timer.h"

namespace forms {
namespace {

constexpr char kNameProperty[] = "Name";

// The property that holds the object; its name is unique to this module so
// that a window of another module's copy of the layer is never taken for
// one of ours.
const std::string& object_property() {
  static const std::string name = module_unique_name("FsObject.");
  return name;
}

bool is_button_down(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
         msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}
bool is_button_up(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

MouseButton button_of(UINT msg, WPARAM held) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return MouseButton::Left;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return MouseButton::Right;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return MouseButton::Middle;
    default: break;
  }
  if (held & MK_LBUTTON) return MouseButton::Left;
  if (held & MK_RBUTTON) return MouseButton::Right;
  if (held & MK_MBUTTON) return MouseButton::Middle;
  return MouseButton::None;
}

MouseEvent decode_mouse(UINT msg, WPARAM wp, LPARAM lp) {
  MouseEvent e;
  e.button = button_of(msg, wp);
  e.at = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  e.shift = (wp & MK_SHIFT) != 0;
  e.control = (wp & MK_CONTROL) != 0;
  return e;
}

class PaintGuard {
 public:
  explicit PaintGuard(HWND w) : window_(w), dc_(BeginPaint(w, &ps_)) {}
  ~PaintGuard() { EndPaint(window_, &ps_); }
  PaintGuard(const PaintGuard&) = delete;
  PaintGuard& operator=(const PaintGuard&) = delete;
  HDC dc() const { return dc_; }
  Rect dirty() const {
    return {ps_.rcPaint.left, ps_.rcPaint.top, ps_.rcPaint.right - ps_.rcPaint.left,
            ps_.rcPaint.bottom - ps_.rcPaint.top};
  }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

}  // namespace

Window::~Window() {
  destroy_window();
  if (holds_classes_) detail::release_classes();
}

Window* Window::from_handle(HWND window) {
  return window ? static_cast<Window*>(GetPropA(window, object_property().c_str())) : nullptr;
}

bool Window::create_window(const WindowParams& params) {
  if (hwnd_) return false;
  if (!holds_classes_) {
    if (!detail::acquire_classes(&Window::procedure)) return false;
    holds_classes_ = true;
  }
  name_ = params.name;
  const std::string cls =
      params.native_class ? std::string(params.native_class)
                        : detail::class_name(params.form ? detail::WindowClass::Form : detail::WindowClass::Control);
  HWND w = CreateWindowExA(params.ex_style, cls.c_str(), params.caption.c_str(), params.style, params.bounds.left,
                           params.bounds.top, params.bounds.width, params.bounds.height, params.parent, nullptr,
                           this_module(), params.native_class ? nullptr : this);
  if (!w) {
    hwnd_ = nullptr;
    return false;
  }
  if (params.native_class) {
    attach(w);
    native_proc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::subclass_procedure)));
  }
  if (params.parent) bring_to_front();
  return true;
}

Window::WindowParams Window::child_params(const Window& parent, const ControlOptions& o, DWORD style) {
  WindowParams params;
  params.parent = parent.handle();
  params.bounds = o.bounds;
  params.caption = o.caption;
  params.name = o.name;
  params.style = WS_CHILD | WS_CLIPSIBLINGS | style | (o.visible ? WS_VISIBLE : 0) | (o.enabled ? 0 : WS_DISABLED);
  return params;
}

void Window::destroy_window() {
  if (!hwnd_) return;
  HWND w = hwnd_;
  detach();
  DestroyWindow(w);
}

void Window::attach(HWND w) {
  hwnd_ = w;
  SetPropA(w, object_property().c_str(), this);
  if (!name_.empty()) {
    name_atom_ = GlobalAddAtomA(name_.c_str());
    if (name_atom_) SetPropA(w, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(name_atom_)));
  }
}

void Window::detach() {
  if (!hwnd_) return;
  for (Timer* t : timers_) t->owner_gone();
  timers_.clear();
  RemovePropA(hwnd_, object_property().c_str());
  if (name_atom_) {
    RemovePropA(hwnd_, kNameProperty);
    GlobalDeleteAtom(name_atom_);
    name_atom_ = 0;
  }
  if (native_proc_) {
    if (GetWindowLongPtrA(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Window::subclass_procedure)) {
      SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native_proc_));
    }
    native_proc_ = nullptr;
  } else {
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  }
  press_.cancel();
  hwnd_ = nullptr;
}

LRESULT CALLBACK Window::procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  Window* self = nullptr;
  if (msg == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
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
  return native ? CallWindowProcA(native, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

LRESULT Window::call_default(UINT msg, WPARAM wp, LPARAM lp) {
  return native_proc_ ? CallWindowProcA(native_proc_, hwnd_, msg, wp, lp) : DefWindowProcA(hwnd_, msg, wp, lp);
}

LRESULT Window::dispatch(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    const WNDPROC native = native_proc_;
    HWND w = hwnd_;
    detach();
    return native ? CallWindowProcA(native, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
  }
  LRESULT result = 0;
  if (route_to_child(msg, wp, lp, result)) return result;
  if (handle_mouse(msg, wp, lp)) return 0;
  if (msg == WM_TIMER) {
    on_timer_message(static_cast<UINT_PTR>(wp));
    return 0;
  }
  if (msg == WM_KEYDOWN && on_key_down) {
    on_key_down({static_cast<UINT>(wp), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0});
    if (!hwnd_) return 0;
  }
  if (!is_native() && handle_message(msg, wp, lp, result)) return result;
  return call_default(msg, wp, lp);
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

bool Window::handle_mouse(UINT msg, WPARAM wp, LPARAM lp) {
  const bool down = is_button_down(msg), up = is_button_up(msg), move = msg == WM_MOUSEMOVE;
  if (!down && !up && !move) return false;
  // Posted input reaches a disabled window too; a user could not click it.
  if (!IsWindowEnabled(hwnd_)) return true;
  const MouseEvent e = decode_mouse(msg, wp, lp);
  const Size size = client_size();
  const bool inside = Rect{0, 0, size.width, size.height}.contains(e.at);
  const bool own = !is_native();
  if (down) {
    if (own && captures_mouse()) SetCapture(hwnd_);
    if (own && e.button == MouseButton::Left) press_.press(inside);
    mouse_pressed(e);
    if (hwnd_ && on_mouse_down) on_mouse_down(e);
  } else if (move) {
    if (own) press_.move(inside);
    mouse_moved(e);
    if (hwnd_ && on_mouse_move) on_mouse_move(e);
  } else {
    const bool click = own && e.button == MouseButton::Left && press_.release(inside);
    if (own && GetCapture() == hwnd_) ReleaseCapture();
    mouse_released(e);
    if (click && hwnd_) clicked();
    if (hwnd_ && on_mouse_up) on_mouse_up(e);
  }
  return own;
}

bool Window::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT r{};
      GetClientRect(hwnd_, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, background_brush());
      result = 1;
      return true;
    }
    case WM_PAINT: {
      PaintGuard guard(hwnd_);
      paint({guard.dc(), guard.dirty()});
      return true;
    }
    case WM_SETTEXT:
      result = DefWindowProcA(hwnd_, msg, wp, lp);
      InvalidateRect(hwnd_, nullptr, TRUE);
      return true;
    case WM_CAPTURECHANGED:
      if (press_.held()) {
        press_.cancel();
        InvalidateRect(hwnd_, nullptr, TRUE);
      }
      return false;
    case WM_SETCURSOR:
      // The parent (ultimately the form and its screen cursor) decides first.
      if (LOWORD(lp) == HTCLIENT && cursor_) {
        HWND parent = GetParent(hwnd_);
        if (parent && SendMessageA(parent, WM_SETCURSOR, wp, lp)) {
          result = TRUE;
          return true;
        }
        SetCursor(cursor_);
        result = TRUE;
        return true;
      }
      return false;
    default:
      return false;
  }
}

void Window::clicked() {
  if (on_click) on_click();
}

void Window::on_timer_message(UINT_PTR id) {
  for (Timer* t : timers_) {
    if (reinterpret_cast<UINT_PTR>(t) == id) {
      t->fire();
      return;
    }
  }
}

std::string Window::caption() const {
  if (!hwnd_) return {};
  const int n = GetWindowTextLengthA(hwnd_);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  const int got = GetWindowTextA(hwnd_, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

void Window::set_caption(std::string_view text) {
  if (hwnd_) SetWindowTextA(hwnd_, std::string(text).c_str());
}

Rect Window::bounds() const {
  RECT r{};
  if (!hwnd_ || !GetWindowRect(hwnd_, &r)) return {};
  if (HWND parent = GetParent(hwnd_); parent && (GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  }
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Window::set_bounds(const Rect& r) {
  if (hwnd_) MoveWindow(hwnd_, r.left, r.top, r.width, r.height, TRUE);
}

Size Window::client_size() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return {r.right - r.left, r.bottom - r.top};
}

bool Window::visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
void Window::set_visible(bool on) {
  if (hwnd_) ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE);
}

bool Window::enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }
void Window::set_enabled(bool on) {
  if (!hwnd_) return;
  EnableWindow(hwnd_, on ? TRUE : FALSE);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Window::invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Window::repaint() {
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
}

void Window::bring_to_front() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Window::set_focus() {
  if (hwnd_) SetFocus(hwnd_);
}

COLORREF Window::background() const {
  const Window* parent = hwnd_ ? from_handle(GetParent(hwnd_)) : nullptr;
  return parent ? parent->background() : GetSysColor(COLOR_BTNFACE);
}

HBRUSH Window::background_brush() {
  const COLORREF colour = background();
  if (!background_brush_ || brush_colour_ != colour) {
    background_brush_.reset(CreateSolidBrush(colour));
    brush_colour_ = colour;
  }
  return background_brush_.get();
}

}  // namespace forms
