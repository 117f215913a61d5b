// The pictures and arguments that filter.dll's benchmarks give the
// operations, shared by the benchmark of the cores (beside OpenCV) and the
// benchmark of the exports (under wine): a 592 x 496 photo in a few forms.
#pragma once

#include <cstdint>
#include <vector>

#include "common/packed_dib.h"

namespace filterbench {

constexpr int kW = 592, kH = 496;
constexpr std::uint32_t kColour = 0x3C6E8C;  // COLORREF of the tints
extern const int kSmooth[9];                 // with divisor 16
extern const int kGradient[9];

// A random photo with a few pixels of each colour the selections look
// for; a second one for Masque.
const dib::PackedDib& photo();
const dib::PackedDib& second_photo();

// A cleaned photo (no pure black or white) with a column of white pixels
// over rows 180 to 339 (the tints' band).
const dib::PackedDib& plain_photo();
// The cleaned photo with the two lens outlines of a face photo drawn in
// black, in white; the parity mask of the white ones.
const dib::PackedDib& black_lenses();
const dib::PackedDib& white_lenses();
const dib::PackedDib& lens_mask();
// The cleaned photo with the outlines in blue 128, the only pixels of that
// blue value.
const dib::PackedDib& chain_photo();

struct Point {
  int x, y;
};
// The outlines' points, as tracePoints gets them.
const std::vector<Point>& outline_points();

}  // namespace filterbench
