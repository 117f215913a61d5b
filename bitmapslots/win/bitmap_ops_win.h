// New bitmaps made from a bitmap: a rectangle of it, a levelled or grey
// copy; and the eye patches moved inside a bitmap. The bitmap passed is
// never deleted.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/win/handles.h"

namespace bimara {

// The rectangle (left, top)-(right, bottom) of the bitmap in a new bitmap
// of the same planes and bits per pixel (a DIB section of the same format
// for a DIB section), holding its pixels whatever kind of bitmap the host
// passed. Null for a null bitmap, an empty or inverted rectangle, or a
// bitmap that cannot be made or read.
win::Bitmap copy_bitmap_rect(HBITMAP bitmap, int left, int top, int right, int bottom);

// The bitmap turned by an angle in tenths of a degree about its centre, the
// uncovered corners in the background colour; null when it cannot be read.
win::Bitmap rotate_bitmap(HBITMAP bitmap, int tenths);

// A grey copy; null when the bitmap cannot be read.
win::Bitmap grey_bitmap(HBITMAP bitmap);

// Moves the 80 x 40 patches around the two eye points apart by shift pixels
// each, in place. False, once a patch could not be moved, when the bitmap is
// null or cannot be selected to be written (the first patch may then have
// moved).
bool move_pupil_patches(HBITMAP bitmap, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t shift);

}  // namespace bimara
