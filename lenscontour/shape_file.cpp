/*
 * Turns a stored shape file into a job file's radius text. decode converts the stored bytes to
 * text-mode text and decodes the radii. It turns each radius into a Cartesian point scaled by 0.01
 * / scale and keeps the largest positive x and y. rescale stretches those points so that the
 * extent maps onto the target sizes, and gives their polar form. resample interpolates that
 * outline at equal angle steps, and radius_text encodes the radii. job_text runs these steps in
 * that order on three heap arrays of kCount records.
 */
#include "lenscontour/shape_file.h"

#include <cmath>
#include <memory>
#include <vector>

#include "lenscontour/radius_search.h"
#include "lenscontour/text_mode.h"

namespace shape {
namespace {

constexpr int kCount = radius::kCount;

// Zero and non-finite sizes are rejected because every size is later used as a divisor.
bool usable_size(float v) { return std::isfinite(v) && v != 0.0f; }

}  // namespace

bool decode(std::string_view stored, float scale, radius::Whole& radii, Record* points, Extent& extent) {
  if (!usable_size(scale)) return false;
  const auto decoded = radius::decode(textmode::from_file(stored));
  if (!decoded) return false;
  radii = *decoded;
  // found starts at zero, so only positive coordinates raise it; a shape lying wholly at negative
  // x leaves max_x at 0, which rescale then rejects.
  Extent found;
  for (int k = 0; k < kCount; ++k) {
    const double a = k * kStepDegrees * contour::kDegToRad;
    // A stored radius of 2500 at scale 1 gives rho 25; at scale 2 it gives 12.5.
    const double rho = radii[k] * 0.01 / scale;
    points[k][0] = rho * std::cos(a);
    points[k][1] = rho * std::sin(a);
    if (points[k][0] > found.max_x) found.max_x = static_cast<float>(points[k][0]);
    if (points[k][1] > found.max_y) found.max_y = static_cast<float>(points[k][1]);
  }
  extent = found;
  return true;
}

bool rescale(Record* polar, const Record* points, float a, float b, float c, float d) {
  if (!usable_size(a) || !usable_size(b) || !usable_size(c) || !usable_size(d)) return false;
  for (int k = 0; k < kCount; ++k) {
    const double x = c * points[k][0] / a;
    const double y = points[k][1] * d / b;
    double angle = std::atan(y / x) * kRadToDeg;
    // atan only spans -90 to 90, so a point left of the y axis is turned into the other
    // half-plane: x = -1, y = 1 gives -45 + 180 = 135.
    if (x < 0) angle += 180.0;
    polar[k][0] = std::sqrt(x * x + y * y);
    polar[k][1] = angle;
  }
  return true;
}

void resample(Record* out, const Record* polar) {
  std::vector<double> x(kCount), y(kCount), turn(kCount);
  for (int j = 0; j < kCount; ++j) {
    const double r = polar[j][0], angle = polar[j][1];
    x[j] = r * std::cos(angle * kResampleDegToRad);
    y[j] = r * std::sin(angle * kResampleDegToRad);
    // Negative angles are moved into 0..360 so they can be compared with the step angles; -30
    // becomes 330.
    turn[j] = angle < 0 ? angle + 360.0 : angle;
  }
  // The first record is copied as it is rather than intersected at angle 0.
  out[0][0] = polar[0][0];
  out[0][1] = polar[0][1];
  for (int i = 1; i < kCount; ++i) {
    const double t = i * kStepDegrees;
    // The search starts at 1, so j - 1 is always a valid index; when no angle reaches t, the last
    // segment is used.
    int j = kCount - 1;
    for (int k = 1; k < kCount; ++k) {
      if (t <= turn[k]) {
        j = k;
        break;
      }
    }
    const double slope = std::tan(t * kResampleDegToRad);
    const double x1 = x[j - 1], y1 = y[j - 1], x2 = x[j], y2 = y[j];
    double px = x1;
    if (x1 != x2) {
      // The segment's line is y = m x + e, and the ray is y = slope x; they meet at px = e /
      // (slope - m). A vertical segment takes px = x1 instead.
      const double m = (y1 - y2) / (x1 - x2);
      const double e = y1 - m * x1;
      px = e / (slope - m);
    }
    const double py = px * slope;
    double radius = std::sqrt(px * px + py * py);
    // A ray parallel to the segment never meets it: take the mean of the
    // segment's two radii rather than a radius at infinity.
    if (!std::isfinite(radius)) radius = (polar[j - 1][0] + polar[j][0]) / 2;
    out[i][0] = radius;
    out[i][1] = t;
  }
}

std::string radius_text(const Record* polar) {
  std::vector<double> radii(kCount);
  for (int k = 0; k < kCount; ++k) radii[k] = polar[k][0];
  return radius::encode(radii.data());
}

bool job_text(std::string_view stored, float scale, float target_x, float target_y, radius::Whole& radii,
              std::string& text) {
  const auto points = std::make_unique<Record[]>(kCount);
  const auto polar = std::make_unique<Record[]>(kCount);
  const auto out = std::make_unique<Record[]>(kCount);
  Extent extent;
  radius::Whole decoded;
  if (!decode(stored, scale, decoded, points.get(), extent)) return false;
  if (!rescale(polar.get(), points.get(), extent.max_x, extent.max_y, target_x, target_y)) return false;
  resample(out.get(), polar.get());
  // radii and text are assigned only after every step has succeeded, so a failure leaves both as
  // they were.
  radii = decoded;
  text = radius_text(out.get());
  return true;
}

}  // namespace shape
