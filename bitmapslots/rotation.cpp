#include "bitmapslots/rotation.h"

#include <cmath>

#include "bitmapslots/background.h"
#include "bitmapslots/wrap32.h"

namespace rotation {

// The fixed-point step divides by 1024 rounding down, which the arithmetic
// right shift of a negative value does on every compiler we build with.
static_assert((-1 >> 1) == -1, "arithmetic right shift required");

namespace {
constexpr double kPi = 3.14;
}

int level_angle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const bool first_is_1 = x1 < x2;
  const std::int32_t dx = first_is_1 ? wrap32::sub(x2, x1) : wrap32::sub(x1, x2);
  const std::int32_t dy = first_is_1 ? wrap32::sub(y2, y1) : wrap32::sub(y1, y2);
  if (dy == 0) return 0;
  if (dx == 0) return 900;
  const double tenths = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 1800.0 / kPi;
  return static_cast<int>(tenths);  // truncated toward zero; |tenths| < 1000
}

Coefficients coefficients(int tenths) {
  const double theta = -static_cast<double>(tenths) * kPi / 1800.0;
  return {static_cast<std::int32_t>(1024.0 * std::sin(theta)), static_cast<std::int32_t>(1024.0 * std::cos(theta))};
}

bool rotate(const dibutil::Rows24& source, const dibutil::Rows24& target, int tenths) {
  const int w = source.width, h = source.height;
  if (target.width != w || target.height != h || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
  const Coefficients k = coefficients(tenths);
  const std::int32_t cx = w / 2, cy = h / 2;
  for (std::int32_t i = 0; i < h; ++i) {
    const std::int32_t v = i - cy;
    // C*u - S*v and S*u + C*v for u = j - cx, stepped along the row.
    std::int32_t along = k.cos * -cx - k.sin * v;
    std::int32_t across = k.sin * -cx + k.cos * v;
    std::uint8_t* out = target.row(i);
    for (std::int32_t j = 0; j < w; ++j, along += k.cos, across += k.sin, out += 3) {
      const std::int32_t sx = (along >> 10) + cx;
      const std::int32_t sy = (across >> 10) + cy;
      if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
        const std::uint8_t* in = source.at(sx, sy);
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
      } else {
        out[0] = bimara::kBackgroundBlue;
        out[1] = bimara::kBackgroundGreen;
        out[2] = bimara::kBackgroundRed;
      }
    }
  }
  return true;
}

}  // namespace rotation
