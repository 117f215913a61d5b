// Bitmaps taken from the screen: what it shows at that moment, windows of
// other programs included.
#pragma once

#include <windows.h>

namespace bimara {

// A bitmap compatible with the display of a screen rectangle, clipped to the
// screen; null for a rectangle that is empty before or after clipping. The
// caller owns it.
HBITMAP capture_screen_rect(RECT area);

// The window's client area as it is on the screen; null for no window.
HBITMAP capture_client_area(HWND window);

}  // namespace bimara
