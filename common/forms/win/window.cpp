/*
 * Manages the life and plain properties of a Window's handle. create_window() takes the shared
 * window classes and creates either one of the layer's own classes, which get the object in
 * lpCreateParams, or a subclassed system class. attach() and detach() tie the object to the handle
 * through a window property. Each getter and setter checks the handle first and gives an empty or
 * zero value without one.
 */
#include "common/forms/win/window.h"

#include <algorithm>
#include <atomic>

#include "common/forms/win/module.h"

namespace forms {
namespace {

// Tab order among siblings: the order of creation.
std::atomic<std::uint64_t> g_creation_counter{0};

}  // namespace

Window::~Window() {
  destroy_window();
  if (holds_classes_) detail::release_classes();
}

bool Window::create_window(const WindowParams& params) {
  // A second create on an object that already has a window fails instead of losing the first
  // handle.
  if (hwnd_) return false;
  if (!holds_classes_) {
    if (!detail::acquire_classes(&Window::procedure)) return false;
    holds_classes_ = true;
  }
  name_ = params.name;
  creation_order_ = ++g_creation_counter;
  const std::string cls =
      params.native_class ? std::string(params.native_class)
                          : detail::class_name(params.form ? detail::WindowClass::Form : detail::WindowClass::Control);
  void* create_param = params.native_class ? params.native_create_param : this;
  HWND w = CreateWindowExA(params.ex_style, cls.c_str(), params.caption.c_str(), params.style, params.bounds.left,
                           params.bounds.top, params.bounds.width, params.bounds.height, params.parent, nullptr,
                           this_module(), create_param);
  if (!w) {
    hwnd_ = nullptr;
    return false;
  }
  // A system class knows nothing of the object, so it is attached here and its procedure swapped
  // for subclass_procedure, with the old one kept for forwarding.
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
  // WS_CLIPSIBLINGS keeps overlapping siblings from painting over each other.
  params.style = WS_CHILD | WS_CLIPSIBLINGS | style | (o.visible ? WS_VISIBLE : 0) | (o.enabled ? 0 : WS_DISABLED);
  return params;
}

void Window::destroy_window() {
  if (!hwnd_) return;
  // The handle is copied first because detach() clears hwnd_; DestroyWindow comes last, so its
  // messages no longer find this object.
  HWND w = hwnd_;
  detach();
  DestroyWindow(w);
}

HWND Window::detach_window() {
  HWND w = hwnd_;
  detach();
  return w;
}

void Window::attach(HWND w) {
  hwnd_ = w;
  SetPropA(w, detail::object_property(), this);
  name_property_.set(w, name_);
}

void Window::detach() {
  if (!hwnd_) return;
  // Helpers that hold on to the window (its timers) let go while the
  // handle is still valid.
  on_destroy.fire(DestroyEvent{});
  RemovePropA(hwnd_, detail::object_property());
  name_property_.clear(hwnd_);
  if (native_proc_) {
    // The old procedure goes back only when nobody replaced subclass_procedure since; otherwise
    // the later subclass's chain would be cut.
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

Window* Window::from_handle(HWND window) {
  return window ? static_cast<Window*>(GetPropA(window, detail::object_property())) : nullptr;
}

std::string Window::caption() const {
  if (!hwnd_) return {};
  const int n = GetWindowTextLengthA(hwnd_);
  // One byte more for the terminating null that GetWindowTextA writes; the text is then cut to
  // what was copied, and a failure (0 or less) gives an empty string.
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
  // Only a child's rectangle is made relative to its parent's client area; other windows stay in
  // screen coordinates.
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

bool Window::is_tab_stop() const { return hwnd_ && (GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_TABSTOP); }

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
  // Climbs through parents of this layer until one overrides background(); a window whose parent
  // is not a layer window takes the button-face colour.
  return parent ? parent->background() : GetSysColor(COLOR_BTNFACE);
}

HBRUSH Window::background_brush() { return background_brush_.get(background()); }

}  // namespace forms
