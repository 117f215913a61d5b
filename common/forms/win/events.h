// What a handler receives: decoded fields, never raw WPARAM/LPARAM.
#pragma once

#include <windows.h>

#include "common/forms/geometry.h"

namespace forms {

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
  // The button pressed or released; for a move, the first one held (None
  // when none is).
  MouseButton button = MouseButton::None;
  // In the control's client pixels; outside its area while a drag that began
  // on it goes on (the control holds the mouse capture).
  Point at;
  bool shift = false;
  bool control = false;
};

struct KeyEvent {
  UINT key = 0;  // virtual-key code
  bool shift = false;
  bool control = false;
};

struct PaintEvent {
  HDC dc = nullptr;
  Rect dirty;  // the part that needs painting, in client pixels
};

}  // namespace forms
