// The library's DIB blocks and GDI bitmaps, through the common DIB layer:
// a bitmap read at a depth of 1, 4, 8 or 24 bits, and a block made a new
// bitmap compatible with the screen again.
#pragma once

#include <windows.h>

#include <optional>

#include "bitmapslots/dibutil/dib_block.h"
#include "common/win/handles.h"

namespace dibutil {

// The bitmap's pixels at the given depth (1, 4, 8 or 24); nullopt for a null
// or foreign handle, no memory, or a GetDIBits failure.
std::optional<Dib> read_dib(HBITMAP bitmap, int bits);

// At the depth class of the bitmap's own planes x bits per pixel.
std::optional<Dib> read_dib(HBITMAP bitmap);

// A new bitmap holding the block's pixels; empty on failure.
win::Bitmap make_bitmap(const Dib& dib);

}  // namespace dibutil
