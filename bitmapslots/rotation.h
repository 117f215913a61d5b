// Levelling a photo: the angle that makes the line through two points
// horizontal, and the rotation of a 24-bit picture by that angle.
//
// Angles are whole tenths of a degree, converted with 3.14 for pi (the value
// the station has always used, kept so that the same points give the same
// angle): radians = tenths * 3.14 / 1800.
#pragma once

#include <cstdint>

#include "bitmapslots/dibutil/rows24.h"

namespace rotation {

// The angle, in tenths of a degree, that levels the line from the point with
// the smaller x to the other one; 0 means no rotation. A vertical line gives
// 900.
int level_angle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Sine and cosine of -angle, scaled by 1024 and truncated toward zero.
struct Coefficients {
  std::int32_t sin;
  std::int32_t cos;
};
Coefficients coefficients(int tenths);

// Largest side a rotation accepts: the fixed-point products then stay far
// inside 32 bits.
inline constexpr int kMaxSide = 65535;

// Fills target (the same size as source) with source turned about its
// centre (width / 2, height / 2): each target pixel takes the source pixel
// its position maps to, rounded down, or the background colour when that
// lies outside the picture. False, with nothing written, when the sizes
// differ or exceed kMaxSide.
bool rotate(const dibutil::Rows24& source, const dibutil::Rows24& target, int tenths);

}  // namespace rotation
