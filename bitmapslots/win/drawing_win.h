// Drawing a bitmap on a window's device context: at its own size, or
// stretched through a packed DIB. Routines that take the window invalidate
// its client area after drawing; Release says whether they also release the
// caller's context (obtained with GetDC for that window).
#pragma once

#include <windows.h>

#include "bitmapslots/stretch_geometry.h"

namespace bimara {

enum class Release { keep, release };

// The whole bitmap to (0, 0) of the target; the target is neither released
// nor invalidated. Nothing is drawn for a null bitmap.
void blit_bitmap(HDC target, HBITMAP bitmap);

// The whole bitmap to (x, y) of the target in the target's mapping mode. No
// invalidation, no release: DisplayXY draws this way on the screen.
void draw_bitmap_at(HDC target, HBITMAP bitmap, int x, int y);

// draw_bitmap_at, then the window is invalidated and, if asked, the target
// released.
void blit_bitmap_at(HWND window, HDC target, HBITMAP bitmap, int x, int y, Release release);

// The bitmap stretched (COLORONCOLOR) into the destination with the raster
// operation. When its packed DIB cannot be made (no memory, or no bitmap)
// the message "Impossible d'allouer l'espace nécessaire pour l'affichage"
// is shown, nothing is drawn, the target stays the caller's and the result
// is false.
bool stretch_to(HWND window, HDC target, HBITMAP bitmap, const stretch::Destination& to, DWORD rop, Release release);

// Stretched to (0, 0) at the size of the window's outer rectangle.
bool stretch_to_window(HWND window, HDC target, HBITMAP bitmap, Release release);

// A rectangle of the target in the library's background colour.
void fill_background(HDC target, const RECT& area);

}  // namespace bimara
