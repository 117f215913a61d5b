// Cursors: the system's shapes, cursor files, and the screen cursor that a
// form shows over all of its controls (none at all included, for pointer
// marks drawn by the form itself).
#pragma once

#include <windows.h>

#include <string>

#include "common/win/handles.h"

namespace forms {

// What a form shows over itself and its controls. The default lets each
// control show its own cursor; otherwise `handle` is shown everywhere (a
// null handle hides the pointer).
struct ScreenCursor {
  bool active = false;
  HCURSOR handle = nullptr;

  static ScreenCursor by_control() { return {}; }
  static ScreenCursor none() { return {true, nullptr}; }
  static ScreenCursor arrow() { return stock(IDC_ARROW); }
  static ScreenCursor stock(LPCSTR id) { return {true, LoadCursorA(nullptr, id)}; }
  // A cursor the caller keeps alive while it is shown.
  static ScreenCursor of(HCURSOR cursor) { return {true, cursor}; }
};

// A cursor read from a .cur file; empty when it cannot be read.
win::Cursor load_cursor_file(const std::string& path);

}  // namespace forms
