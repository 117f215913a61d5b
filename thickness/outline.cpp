#include "thickness/outline.h"

#include <cmath>

#include "thickness/checks.h"

namespace galbex {

PolarPosition OutlinePolar(double v, double h, float cv, float ch, double scale) {
  // Both offsets as floats, so that their ratio to the distance never
  // exceeds 1.
  const float dv = static_cast<float>(std::fabs((cv - v) * scale));
  const float dh = static_cast<float>(std::fabs((h - ch) * scale));
  PolarPosition p;
  p.distance = static_cast<float>(std::sqrt(static_cast<double>(dh) * dh + static_cast<double>(dv) * dv));
  if (p.distance == 0) return p;

  const double q = std::asin(static_cast<double>(dv) / p.distance);
  double angle = q;  // to the right and above
  if (h < ch && v < cv) angle = kPi - q;
  if (h < ch && v >= cv) angle = kPi + q;
  if (h > ch && v > cv) angle = 2 * kPi - q;
  if (h == ch && v > cv) angle = 3 * kPi / 2;  // straight below
  if (angle > kWidePi) angle -= 2 * kPi;
  p.angle = static_cast<float>(angle);
  if (p.angle > kWidePi) p.angle = static_cast<float>(p.angle - 2 * kPi);
  return p;
}

}  // namespace galbex
