// The bounding box of the white pixels in a band of columns: how the lens
// area painted in white on a mask or a photo is measured before it is tinted.
#pragma once

#include "common/packed_dib.h"

namespace filters {

// Columns and rows of the white pixels found, rows from the bottom, the
// real ones whatever the picture's size. A search that finds nothing leaves
// (1000, 1000, 0, 0), what callers test for "no white pixel".
struct WhiteBox {
  int xmin = 1000;
  int ymin = 1000;
  int xmax = 0;
  int ymax = 0;
};

// The first column from first to end - 1 of row y holding a white pixel, or
// end; the caller keeps the columns inside the picture.
int first_white_column(const dib::PackedDib& img, int y, int first, int end);

// The box of the white pixels in columns first to end - 1, over every row;
// both bounds are clamped to the picture.
WhiteBox white_box(const dib::PackedDib& img, int first, int end);

}  // namespace filters
