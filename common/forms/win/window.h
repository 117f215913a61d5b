// The base of every form and control: one window, owned by the object and
// destroyed with it. Each control is a child window whose window text is its
// caption and which carries its component name as the window property
// "Name" holding a global atom, so that tests and accessibility tools in
// another process can find it and read it.
//
// One static window procedure serves all windows of the layer: `this`
// travels in lpCreateParams and is picked up at WM_NCCREATE (native controls
// are subclassed instead). A child's WM_COMMAND, WM_HSCROLL, WM_NOTIFY or
// WM_DRAWITEM goes to the child object first. An exception thrown by a handler stops at
// the window procedure and is shown in an error box.
//
// The jobs of the window are split by file: window.cpp (life and
// properties), window_routing.cpp (procedures, dispatch, notifications),
// window_mouse.cpp (capture and press tracking), window_paint.cpp
// (erasing, painting, buffering), window_cursor.cpp; brush_cache.h and
// name_property.h hold the cached background brush and the "Name" atom.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/forms/geometry.h"
#include "common/forms/press_tracker.h"
#include "common/forms/win/brush_cache.h"
#include "common/forms/win/cursor.h"
#include "common/forms/win/events.h"
#include "common/forms/win/name_property.h"
#include "common/win/handles.h"

namespace forms {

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
  // Paints the window, its frame and every window in it at once, and puts
  // the result on the screen before returning: what a window just shown
  // needs, so that nobody sees it before its colours.
  void paint_all_now();
  // The pointer over this window, chosen by whoever holds the control: a
  // cursor (ScreenCursor::of), none at all (ScreenCursor::none(): hidden
  // over this window only, shown again as soon as it leaves it), or
  // by_control() for the window's own. The form's screen cursor still wins.
  // Shown at once when the pointer is over the window.
  void set_pointer(const ScreenCursor& pointer);
  const ScreenCursor& pointer() const { return pointer_; }

  // Above its siblings (later controls are created above earlier ones).
  void bring_to_front();
  void set_focus();

  // The colour behind this window's content: a form's or panel's own, the
  // parent's for other controls.
  virtual COLORREF background() const;
  // A brush of that colour, kept by the window (for native controls).
  HBRUSH background_brush();

  // Painting through a memory picture: the window's own painting and its
  // on_paint listeners are composed off the screen and reach it in one
  // blit, so marks drawn by listeners never flicker and are never lost.
  void set_buffered(bool on) { buffered_ = on; }
  bool buffered() const { return buffered_; }

  // Keyboard navigation: whether Tab stops here (WS_TABSTOP), the order of
  // creation (the Tab order among siblings), and the keys the control
  // handles itself, which the form's dialog keys then leave to it.
  bool is_tab_stop() const;
  std::uint64_t creation_order() const { return creation_order_; }
  virtual bool wants_key(UINT key) const { return false; }

  // The object of a window of this layer in this module; null otherwise.
  static Window* from_handle(HWND window);

  // Events, shared by the form that holds the control and its helpers.
  // Mouse positions are in this window's client pixels.
  Event<MouseEvent> on_mouse_down;
  Event<MouseEvent> on_mouse_move;
  Event<MouseEvent> on_mouse_up;
  Event<MouseEvent> on_double_click;  // after on_mouse_down of the second press
  Event<ClickEvent> on_click;         // press and release over the window
  Event<KeyEvent> on_key_down;        // handled: the control does not see the key
  Event<CharEvent> on_char;           // handled: the control does not see the character
  Event<FocusEvent> on_focus_in;
  Event<FocusEvent> on_focus_out;
  Event<SizeEvent> on_size;
  // After the window's own painting, on the same surface (the memory
  // picture when buffered).
  Event<PaintEvent> on_paint;
  // Last of all, over what the window and on_paint painted: the marks of
  // an overlay (overlay.h).
  Event<PaintEvent> on_overlay;
  // WM_TIMER of the window; the layer's timers listen for their own ids.
  Event<TimerMessage> on_timer_message;
  // The mouse capture of a press is gone, whichever way: what runs while a
  // button is held (a repeat, a drag) stops here.
  Event<CaptureEvent> on_capture_lost;
  // The window goes (its handle still valid): owned helpers let go of it.
  Event<DestroyEvent> on_destroy;

  // The cursor shown over this window (null: the class's arrow); the
  // form's screen cursor wins. Shown at once when the pointer is over it.
  void set_cursor(HCURSOR cursor);
  HCURSOR cursor() const { return cursor_; }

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
    // What a system class takes in lpCreateParams (the MDI client's
    // CLIENTCREATESTRUCT); the layer's own classes get the object.
    void* native_create_param = nullptr;
    bool form = false;  // the form class rather than the control class
  };
  // Creates the window, names it and places it above its siblings; false
  // when any step failed (the object then has no window).
  bool create_window(const WindowParams& params);
  // The params of a child control of `parent` from its common options.
  static WindowParams child_params(const Window& parent, const ControlOptions& o, DWORD style = 0);
  // Detaches the object and destroys the window (from outside any handler).
  void destroy_window();
  // Detaches the object from its window and returns the window, for a
  // subclass that destroys it its own way (an MDI child); null for none.
  HWND detach_window();

  // What a message gets when nobody handled it: DefWindowProcA for the
  // layer's classes, the system class's own procedure for native controls;
  // MDI frames and children put theirs in.
  virtual LRESULT default_procedure(UINT msg, WPARAM wp, LPARAM lp);

  // Messages of the layer's own classes: return true when handled, with the
  // result in `result`.
  virtual bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // A notification that this control sent to its parent (WM_COMMAND,
  // WM_HSCROLL, WM_VSCROLL, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR...).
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
  // The mouse capture went to another window (or was cancelled by the
  // system, WM_CANCELMODE) while a button was held: the press is dropped.
  virtual void capture_lost();
  // A left-button press and release over the window; fires on_click.
  virtual void clicked();
  // Whether a left-button press is held with the pointer over the window.
  bool pressed_look() const { return press_.looks_down(); }
  bool is_native() const { return native_proc_ != nullptr; }

 private:
  // window_routing.cpp
  static LRESULT CALLBACK procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK subclass_procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  // Runs dispatch(); an exception stops here, is shown, and the message gets
  // the system's own handling.
  static LRESULT guarded_dispatch(Window* self, HWND w, UINT msg, WPARAM wp, LPARAM lp, WNDPROC native);
  LRESULT dispatch(UINT msg, WPARAM wp, LPARAM lp);
  bool fire_input_event(UINT msg, WPARAM wp, LPARAM lp);
  bool route_to_child(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  // window_mouse.cpp
  bool handle_mouse(UINT msg, WPARAM wp, LPARAM lp);
  // WM_CAPTURECHANGED and WM_CANCELMODE: drops a held press; the message
  // then goes on to its usual handling.
  void track_capture(UINT msg, LPARAM lp);
  // window_paint.cpp
  bool handle_paint_message(UINT msg, WPARAM wp, LRESULT& result);
  void paint_buffered(HDC target, const Rect& dirty);
  void paint_layers(HDC dc, const Rect& dirty);
  // window_cursor.cpp
  bool handle_set_cursor(WPARAM wp, LPARAM lp, LRESULT& result);
  void show_cursor_now();
  // window.cpp
  void attach(HWND w);
  void detach();

  HWND hwnd_ = nullptr;
  WNDPROC native_proc_ = nullptr;
  NameProperty name_property_;
  std::string name_;
  bool holds_classes_ = false;
  bool buffered_ = false;
  std::uint64_t creation_order_ = 0;
  HCURSOR cursor_ = nullptr;
  ScreenCursor pointer_;
  PressTracker press_;
  BrushCache background_brush_;
};

}  // namespace forms
