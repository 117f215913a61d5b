// Random pictures for the fills: outlines (closed, open, nested, touching
// the edges), lines and stray pixels of a marker colour drawn over a
// background that holds neither pure black nor pure white.
#pragma once

#include <random>

#include "common/packed_dib.h"
#include "tests/support/test_images.h"

namespace testimg {

dib::PackedDib random_contours(std::mt19937& rng, int width, int height, Rgb marker);

// The outline of the rectangle of columns x0 to x1 and rows y0 to y1 (from
// the bottom) drawn in colour.
void draw_outline(dib::PackedDib& img, int x0, int y0, int x1, int y1, Rgb colour);

}  // namespace testimg
