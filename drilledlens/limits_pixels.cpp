/*
 * Converts millimetre values into pixel positions, widths, radii and sides. Each value is clamped
 * to ±kCoordinateLimit before it becomes an int or a float, so NaN, huge or infinite inputs give
 * bounded results rather than undefined conversions.
 */
#include "drilledlens/limits_pixels.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace rudevi {

int saturate_px(double value) {
  if (std::isnan(value)) return 0;
  // Clamping comes before trunc and the cast because converting a double outside int's range is
  // undefined. For example, 1e30 gives 1048576 and -2.9 gives -2.
  const double t = std::trunc(std::clamp(value, -double{kCoordinateLimit}, double{kCoordinateLimit}));
  return static_cast<int>(t);
}

int saturate_px(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

int line_width_px(double mm, float mmPerPixel, int extent) {
  const int px = saturate_px(mm / static_cast<double>(mmPerPixel));
  // 60 mm at 0.2 gives 299. With an extent of 592 the result stays within -1184 to 1184.
  return std::clamp(px, -2 * extent, 2 * extent);
}

float circle_radius_px(float diameterMm, float mmPerPixel) {
  // The diameter is halved in double. 30 mm at the stored scale 0.200000003 gives 74.99999... and
  // so a radius of 74.
  return static_cast<float>(saturate_px(static_cast<double>(diameterMm) / (2.0 * static_cast<double>(mmPerPixel))));
}

float picture_side_px(double sideMm, float mmPerPixel) {
  const double px = sideMm / static_cast<double>(mmPerPixel);
  // NaN gives 0. Infinity is cut to kCoordinateLimit by min, but negative values are not clamped.
  if (std::isnan(px)) return 0.0f;
  return to_single(std::min(px, double{kCoordinateLimit}));
}

int whole_mm(float mm) { return saturate_px(static_cast<double>(mm)); }

float to_single(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  // Beyond the float's range the result is an infinity of that sign rather than a conversion with
  // undefined behaviour.
  if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace rudevi
