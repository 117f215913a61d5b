// Bitmaps taken from the screen: what it shows at that moment, windows of
// other programs included.
#pragma once

#include <windows.h>

#include "common/win/handles.h"

namespace bimara {

// A bitmap compatible with the display of a screen rectangle, clipped to the
// screen; empty for a rectangle that is empty before or after clipping.
win::Bitmap capture_screen_rect(RECT area);

// The window's client area as it is on the screen; empty for no window.
win::Bitmap capture_client_area(HWND window);

}  // namespace bimara
