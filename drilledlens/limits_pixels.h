// Millimetres to photo pixels for the technical limits, and the integer
// arithmetic on the positions that follow from them. The quotients are
// taken in double from the single-precision values the module stores (60 mm
// at the scale 0.2, stored as 0.200000003, gives 299 pixels on every build)
// and truncated toward zero.
//
// Nothing here overflows: every float reaching an integer saturates (NaN
// gives 0), and positions stay within +-kCoordinateLimit, far beyond the
// photo, so that sums of a few of them still fit an int.
#pragma once

#include <cstdint>

namespace rudevi {

inline constexpr int kCoordinateLimit = 1 << 20;

// trunc(value) within +-kCoordinateLimit; NaN gives 0.
int saturate_px(double value);

// A sum or difference of positions, computed wide and saturated.
int saturate_px(std::int64_t value);

// half(n): n / 2 truncated toward zero (half(7) = 3, half(-7) = -3).
inline int half(int n) { return n / 2; }

// A pixel width for a pair of lines: trunc(mm / mmPerPixel), kept within
// twice the photo's extent along the axis (`extent`) either way. A wider
// pair leaves the photo from any pointer on it, whatever its exact width,
// so the bound changes no line that can be seen or kept.
int line_width_px(double mm, float mmPerPixel, int extent);

// The circle radius for a diameter: trunc(mm / (2 x mmPerPixel)), a whole
// number of pixels stored as a float, at most kCoordinateLimit.
float circle_radius_px(float diameterMm, float mmPerPixel);

// The lens picture side for a side in millimetres: mm / mmPerPixel, not
// truncated, at most kCoordinateLimit. The side must be finite and not
// negative.
float picture_side_px(double sideMm, float mmPerPixel);

// Whole millimetres of a typed value: trunc(mm), saturated.
int whole_mm(float mm);

// A double as the nearest single, infinite beyond the single's range (the
// conversion itself is undefined there).
float to_single(double value);

}  // namespace rudevi
