// What a handler receives: decoded fields, never raw WPARAM/LPARAM. Each
// event carries `handled`: a listener that sets it stops the listeners
// after it (see event.h) and, where the event's comment says so, the
// control's own handling of the message.
#pragma once

#include <windows.h>

#include "common/forms/event.h"
#include "common/forms/geometry.h"

namespace forms {

class Window;

enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Down, Move, Up, DoubleClick };

struct MouseEvent {
  // The button pressed or released; for a move, the first one held (None
  // when none is).
  MouseButton button = MouseButton::None;
  // In the control's client pixels; outside its area while a drag that began
  // on it goes on (the control holds the mouse capture).
  Point at;
  bool shift = false;
  bool control = false;
  bool alt = false;  // Alt held (the thread's key state when the message came)
  MouseAction action = MouseAction::Move;
  // The control the message is for (a form's mouse preview sees every
  // control's messages).
  Window* source = nullptr;
  bool handled = false;
};

struct ClickEvent {
  bool handled = false;
};

// A key pressed. Handled stops the control's own handling of the key (a
// button's Enter and Space) and, in a form's key preview, the key itself.
struct KeyEvent {
  UINT key = 0;  // virtual-key code
  bool shift = false;
  bool control = false;
  Window* source = nullptr;  // the control that has the focus
  bool handled = false;
};

// A character typed (after translation of the keys). Handled keeps it from
// the control (an edit then does not insert it).
struct CharEvent {
  char ch = 0;  // in the ANSI code page
  bool handled = false;
};

// The keyboard focus came (on_focus_in) or went (on_focus_out); `other` is
// the window that lost or takes it, null when none of this thread.
struct FocusEvent {
  HWND other = nullptr;
  bool handled = false;
};

struct SizeEvent {
  Size size;  // the new client size
  bool handled = false;
};

struct PaintEvent {
  HDC dc = nullptr;
  Rect dirty;  // the part that needs painting, in client pixels
  bool handled = false;
};

// A value changed (an edit's text, a track bar's position).
struct ChangeEvent {
  bool handled = false;
};

// A WM_TIMER of the window: the layer's timers listen for their own ids.
struct TimerMessage {
  UINT_PTR id = 0;
  bool handled = false;
};

// The window no longer holds the mouse capture that a press gave it: the
// press ended, another window took the capture (WM_CAPTURECHANGED), or the
// system cancelled the drag (WM_CANCELMODE).
struct CaptureEvent {
  bool handled = false;
};

// The window is about to go: its handle is still valid.
struct DestroyEvent {
  bool handled = false;
};

}  // namespace forms
