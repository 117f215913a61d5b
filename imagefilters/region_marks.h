// Pixels marked by their likeness to a reference pixel, and the borders of
// white areas.
#pragma once

#include "common/packed_dib.h"

namespace filters {

// The reference pixel is the pixel with index (h - y + 1) * w - x; with G
// its grey value, every pixel whose grey value lies strictly within 10 of G
// becomes black, every other white. False, with the picture unchanged, when
// that index lies outside the picture.
bool cherche_identique(dib::PackedDib& img, int x, int y);

// In columns x0 to x1 and rows y0 to y1 (inclusive, clamped to the
// picture), a pixel whose blue byte is 255 becomes grey 128 when one of its
// four neighbours has a blue byte of 120 or less; a neighbour outside the
// picture counts as such.
void detect_poly(dib::PackedDib& img, int x0, int x1, int y0, int y1);

}  // namespace filters
