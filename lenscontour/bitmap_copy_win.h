// The copy of a rectangle of a bitmap behind CopyBitmap and CropBitmap.
#pragma once

#include <windows.h>

#include "common/win/handles.h"

namespace tracol {

// A new bitmap of the source's kind holding the rectangle from (left, top)
// to (right, bottom), rows from the top: a DIB section of the same format
// and colours for a DIB section, else a bitmap of its planes and bit depth.
// Parts of the rectangle outside the source keep the new bitmap's zero bits
// (black, or the first colour of a colour table). Null when the rectangle
// is empty or too large, or the source cannot be read.
win::Bitmap crop_bitmap(HBITMAP source, long long left, long long top, long long right, long long bottom);

}  // namespace tracol
