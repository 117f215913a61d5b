// Masks of the areas that a contour encloses. The contour is drawn in pure
// black (fill_poly, fill_poly2b, fill_poly2) or pure white (fill_poly3) on a
// picture whose other pixels hold neither colour; the result is black and
// white only. Pixel i is column i mod w of row i div w, rows from the
// bottom; a pixel index outside the picture never counts as contour.
#pragma once

#include "common/packed_dib.h"

namespace filters {

// Per row, from column 0: runs of non-black pixels alternately stay white
// (outside) and turn black (inside), black runs staying black. An inside
// run with no black pixel after it in the row turns black only at its
// first pixel.
void fill_poly(dib::PackedDib& img);

// Inside columns x0 to x1 - 1 and rows y0 to y1 - 1 (clamped to the
// picture): black where a pixel is black, or where the four walks from it
// (right to the first black pixel or column x1, left to the first black
// pixel or column x0, up to the first black pixel or row y1, down to the
// first black pixel or row y0) all end on a black pixel. At column x1 the
// walk ends on the pixel with the index y*w + x1: the first pixel of the
// next row when x1 = w. Every other pixel comes out white.
void fill_poly2b(dib::PackedDib& img, int x0, int x1, int y0, int y1);

// As fill_poly2b over rows y0 - 5 to y1 + 4, the upward and downward walks
// ending at rows y1 + 5 and y0 - 5.
void fill_poly2(dib::PackedDib& img, int x0, int x1, int y0, int y1);

// As fill_poly2 with the colours exchanged: the contour is white and the
// enclosed area comes out white, everything else black.
void fill_poly3(dib::PackedDib& img, int x0, int x1, int y0, int y1);

}  // namespace filters
