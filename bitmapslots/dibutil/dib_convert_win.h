// Conversions between GDI bitmaps and packed DIBs, through the screen's
// device context and its default palette.
#pragma once

#include <windows.h>

#include <optional>

#include "bitmapslots/dibutil/dib_block.h"

namespace dibutil {

// The bitmap's GDI description (sides, planes, bits per pixel); nullopt for
// a null or foreign handle.
std::optional<BITMAP> bitmap_object(HBITMAP bitmap);

// The bitmap's pixels as a packed DIB of the given depth (1, 4, 8 or 24).
// nullopt for a null or foreign handle, no memory, or a GetDIBits failure.
std::optional<Dib> bitmap_to_dib(HBITMAP bitmap, int bits);

// At the depth class of the bitmap's own planes x bits per pixel.
std::optional<Dib> bitmap_to_dib(HBITMAP bitmap);

// A new device-dependent bitmap compatible with the screen, holding the
// DIB's pixels; null on failure. The caller owns it.
HBITMAP dib_to_bitmap(const Dib& dib);

}  // namespace dibutil
