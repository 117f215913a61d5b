/*
 * Works out the two patch moves from the clamped eye points.
 */
#include "bitmapslots/pupil_patches.h"

#include <algorithm>

#include "bitmapslots/wrap32.h"

namespace patches {

std::array<Move, 2> moves(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t shift) {
  const auto patch = [](std::int32_t x, std::int32_t y, std::int32_t dx) {
    // Clamping keeps the corner inside the photo; for example, x 66 and y 36 give the corner (26,
    // 16).
    x = std::clamp(x, kMinX, kMaxX);
    y = std::clamp(y, kMinY, kMaxY);
    const std::int32_t left = x - kWidth / 2, top = y - kHeight / 2;
    return Move{left, top, wrap32::add(left, dx), top};
  };
  // The first patch moves by -shift, the second by +shift.
  return {patch(x1, y1, wrap32::neg(shift)), patch(x2, y2, shift)};
}

}  // namespace patches
