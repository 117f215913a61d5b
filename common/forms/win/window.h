// The base of every form and control: one window, owned by the object and
// destroyed with it. Each control is a child window whose window text is its
// caption and which carries its component name as the window property
// "Name" holding a global atom, so that tests and accessibility tools in
// another process can find it and read it.
//
// One static window procedure serves all windows of the layer: `this`
// travels in lpCreateParams and is picked up at WM_NCCREATE (native controls
// are subclassed instead). A child's WM_COMMAND, WM_HSCROLL or WM_NOTIFY
// goes to the child object first. An exception thrown by a handler stops at
// the window procedure and is shown in an error box.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/forms/geometry.h"
#include "common/forms/press_tracker.h"
#include "common/forms/win/events.h"
#include "common/win/handles.h"

namespace forms {

class Timer;

// What every control's options hold.
struct ControlOptions {
  Rect bounds;          // in the parent's client pixels
  std::string name;     // the component name ("BQuitter")
  std::string caption;  // the window text
  bool visible = true;
  bool enabled = true;
};

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND handle() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }
  const std::string& name() const { return name_; }

  std::string caption() const;
  void set_caption(std::string_view text);

  // In the parent's client pixels (the screen's for a form's window).
  Rect bounds() const;
  void set_bounds(const Rect& r);
  Size client_size() const;

  bool visible() const;
  void set_visible(bool on);
  bool enabled() const;
  void set_enabled(bool on);

  // Marks the window for painting; repaint() also paints it at once.
  void invalidate();
  void repaint();
  // Above its siblings (later controls are created above earlier ones).
  void bring_to_front();
  void set_focus();

  // The colour behind this window's content: a form's or panel's own, the
  // parent's for other controls.
  virtual COLORREF background() const;
  // A brush of that colour, kept by the window (for native controls).
  HBRUSH background_brush();

  // The object of a window of this layer in this module; null otherwise.
  static Window* from_handle(HWND window);

  // Handlers, set by the form that holds the control.
  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_move;
  std::function<void(const MouseEvent&)> on_mouse_up;
  std::function<void()> on_click;  // press and release over the window
  std::function<void(const KeyEvent&)> on_key_down;

 protected:
  Window() = default;

  struct WindowParams {
    HWND parent = nullptr;
    Rect bounds;
    std::string caption;
    std::string name;
    DWORD style = 0;
    DWORD ex_style = 0;
    // Null for the layer's own classes; a system class ("EDIT", ...) is
    // subclassed.
    const char* native_class = nullptr;
    bool form = false;  // the form class rather than the control class
  };
  // Creates the window, names it and places it above its siblings; false
  // when any step failed (the object then has no window).
  bool create_window(const WindowParams& params);
  // The params of a child control of `parent` from its common options.
  static WindowParams child_params(const Window& parent, const ControlOptions& o, DWORD style = 0);
  // Detaches the object and destroys the window (from outside any handler).
  void destroy_window();

  // Messages of the layer's own classes: return true when handled, with the
  // result in `result`.
  virtual bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // A notification that this control sent to its parent (WM_COMMAND,
  // WM_HSCROLL, WM_VSCROLL, WM_NOTIFY, WM_CTLCOLOR...).
  virtual bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) { return false; }
  // Paints the client area (own classes); the background is already filled.
  virtual void paint(const PaintEvent& e) {}
  // Own classes keep the pointer while a button is held over them, so the
  // release arrives even when it happens outside.
  virtual bool captures_mouse() const { return true; }
  // The mouse hooks of controls that look pressed (buttons).
  virtual void mouse_pressed(const MouseEvent& e) {}
  virtual void mouse_moved(const MouseEvent& e) {}
  virtual void mouse_released(const MouseEvent& e) {}
  // A left-button press and release over the window; calls on_click.
  virtual void clicked();
  // Whether a left-button press is held with the pointer over the window.
  bool pressed_look() const { return press_.looks_down(); }
  bool is_native() const { return native_proc_ != nullptr; }

  // The cursor shown over this window; the form's screen cursor wins.
  void set_cursor(HCURSOR cursor) { cursor_ = cursor; }
  HCURSOR cursor() const { return cursor_; }

 private:
  friend class Timer;
  static LRESULT CALLBACK procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK subclass_procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  // Runs dispatch(); an exception stops here, is shown, and the message gets
  // the system's own handling (native: the control's original procedure).
  static LRESULT guarded_dispatch(Window* self, HWND w, UINT msg, WPARAM wp, LPARAM lp, WNDPROC native);
  LRESULT dispatch(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT call_default(UINT msg, WPARAM wp, LPARAM lp);
  bool route_to_child(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  bool handle_mouse(UINT msg, WPARAM wp, LPARAM lp);
  void attach(HWND w);
  void detach();
  void on_timer_message(UINT_PTR id);

  HWND hwnd_ = nullptr;
  WNDPROC native_proc_ = nullptr;
  ATOM name_atom_ = 0;
  std::string name_;
  bool holds_classes_ = false;
  HCURSOR cursor_ = nullptr;
  PressTracker press_;
  win::Brush background_brush_;
  COLORREF brush_colour_ = CLR_INVALID;
  std::vector<Timer*> timers_;
};

}  // namespace forms
