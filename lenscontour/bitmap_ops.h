// The lens contour library's own pixel operations on a packed 24-bit image
// (pixel i is column i mod w of row i div w, rows from the bottom).
#pragma once

#include "common/packed_dib.h"

namespace tracol {

// Black -> (5, 5, 5); then white -> (250, 250, 250).
void passe_haut(dib::PackedDib& img);

// Each non-black pixel in column x -> blue (240 - x), green (200 - x) and
// red x, each mod 256; black stays black.
void verification(dib::PackedDib& img);

// Binarises (blue + green + red > 150 -> white, else black), then filters
// the first n div 2 pixels with the 3x3 kernel on grey values 0 or 255, the
// three left-hand weights summed on the left neighbour; each takes the low
// byte of its sum div divisor (truncated, no absolute value). Neighbours
// outside the picture count as 0. False (nothing changed) for a null kernel
// or a zero divisor.
bool filtre(dib::PackedDib& img, const int* kernel, int divisor);

}  // namespace tracol
