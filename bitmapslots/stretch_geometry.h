// Where a stretch draws: the destination of a stretched picture given by
// two corners. Widths and heights are taken as signed 16-bit values, so
// corners given right to left or bottom to top draw the picture mirrored.
#pragma once

#include <cstdint>

namespace stretch {

struct Destination {
  std::int32_t x, y;
  std::int32_t width, height;  // each a signed 16-bit value
};

// one_row_lower: the multifocal overlay is drawn one row below the top
// corner, with the same height.
Destination destination(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        bool one_row_lower = false);

}  // namespace stretch
