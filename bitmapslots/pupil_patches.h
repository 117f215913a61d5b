// Moving the two eye patches of a photo apart or together: two 80 x 40
// patches around the eye points, the first moved left and the second right
// by the shift (a negative shift moves them toward each other).
#pragma once

#include <array>
#include <cstdint>

namespace patches {

inline constexpr std::int32_t kWidth = 80;
inline constexpr std::int32_t kHeight = 40;

// Eye points are kept where a whole patch fits the station's 592 x 496
// photo, with room for the move.
inline constexpr std::int32_t kMinX = 66, kMaxX = 532;
inline constexpr std::int32_t kMinY = 36, kMaxY = 466;

struct Move {
  std::int32_t from_x, from_y;  // top-left corner of the patch taken
  std::int32_t to_x, to_y;      // where it is pasted
};

// The first move is done before the second patch is taken.
std::array<Move, 2> moves(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t shift);

}  // namespace patches
