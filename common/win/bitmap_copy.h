// Copies of bitmaps through GDI that hold the source's pixels whatever kind
// of bitmap the caller hands in: DIB sections of any depth, bitmaps of a
// depth other than the screen's (which no DC compatible with the screen
// takes), and bitmaps the caller still has selected into a DC of its own.
#pragma once

#include <windows.h>

#include "common/win/handles.h"

namespace win {

// A new bitmap of the source's kind holding the rectangle from (left, top)
// to (right, bottom), rows from the top: a DIB section of the same format
// and colours for a DIB section, else a bitmap of its planes and bit depth.
// Parts of the rectangle outside the source keep the new bitmap's zero bits
// (black, or the first colour of a colour table). Null when the rectangle
// is empty, inverted or too large, or the source cannot be read.
Bitmap copy_bitmap_rect(HBITMAP source, long long left, long long top, long long right, long long bottom);

// BitBlt of a width x height block from (from_x, from_y) of one bitmap to
// (to_x, to_y) of another, each selected into a memory DC of its own. False,
// with nothing written, when either bitmap cannot be selected.
bool copy_block(HBITMAP from, int from_x, int from_y, HBITMAP to, int to_x, int to_y, int width, int height);

}  // namespace win
