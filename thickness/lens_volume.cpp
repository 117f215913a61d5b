#include "thickness/lens_volume.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/number_text.h"
#include "thickness/coefficient_file.h"
#include "thickness/thickness_model.h"

namespace galbex {
namespace {

constexpr std::size_t kMaxContourPoints = 1000;
constexpr int kGridSteps = 30;
// One fifteenth of the box per step: indices 0 to 15 span it, the others
// lie beyond its right or top edge and fall outside any contour around the
// centre.
constexpr float kStep = 1.0f / 15;
// The cell area factor, with the 1/1000 that turns tenths of a millimetre
// cubed into cubic millimetres.
constexpr float kCellFactor = 1.0f / 225000;

struct Cartesian {
  double x, y;
};

// The line through a contour segment, y = m x + b; a vertical one gets a
// steep finite slope instead.
struct SegmentLine {
  double m, b;
};

SegmentLine line_through(Cartesian p1, Cartesian p2) {
  const double m = p1.x == p2.x ? (p1.y - p2.y) * 10000 : (p1.y - p2.y) / (p1.x - p2.x);
  return {m, p2.y - m * p2.x};
}

}  // namespace

Status CheckContour(const std::vector<ContourPoint>& contour) {
  if (contour.empty()) return Status::failure(kBadContour, "Contour NULL");
  std::size_t number = 0;
  for (const ContourPoint& p : contour) {
    ++number;
    const std::string point = "Contour mauvais - Point No " + numtext::format_int(static_cast<long long>(number));
    if (!within(p.radius, 0, 1000)) return Status::failure(kBadContour, point + " - Mauvais Rayon");
    if (!within(p.angle, -kWidePi - 0.001, kWidePi)) return Status::failure(kBadContour, point + " - Mauvais Angle");
    if (number == kMaxContourPoints + 1) return Status::failure(kBadContour, "Contour mauvais - Trop de points");
  }
  if (number < 3) return Status::failure(kBadContour, "Contour mauvais - Trop peu de points");
  return {};
}

std::vector<ContourPoint> SortContour(std::vector<ContourPoint> outline) {
  // Above every angle: a point already taken is never the smallest again.
  constexpr float kTaken = 10.0f;
  std::vector<ContourPoint> sorted;
  sorted.reserve(outline.size());
  while (sorted.size() < outline.size()) {
    float smallest = kTaken;
    std::size_t selected = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      if (!(outline[i].angle > smallest)) {
        selected = i;
        smallest = outline[i].angle;
      }
    }
    sorted.push_back(outline[selected]);
    outline[selected].angle = kTaken;
  }
  return sorted;
}

Status LensVolume(const char* name, float diameter, float sphere, float cylinder, float axis,
                  const std::vector<ContourPoint>& contour, float thinning, float& volume) {
  volume = 0.0f;
  for (Status s : {CheckName(name), CheckDiameter(diameter), CheckFormula(sphere, cylinder, axis),
                   CheckThinning(thinning), CheckContour(contour)}) {
    if (!s.ok()) return s;
  }
  Coefficients models;
  Status read = ReadCoefficientFile(name, models);
  if (!read.ok()) return read;

  // The box of the contour, always holding the centre.
  const std::size_t n = contour.size();
  std::vector<Cartesian> points(n);
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // In double, as the C library's cos and sin work: the float overloads
    // would round each corner to a float and shift the box.
    const double radius = contour[i].radius, angle = contour[i].angle;
    const double x = radius * std::cos(angle);
    const double y = radius * std::sin(angle);
    points[i] = {x, y};
    if (x < xmin) xmin = x;
    if (x > xmax) xmax = x;
    if (y < ymin) ymin = y;
    if (y > ymax) ymax = y;
  }
  const double w = xmax - xmin;
  const double h = ymax - ymin;

  // Segment k runs from point k - 1 to point k; segment 0 is the closing
  // one, from the last point to the first.
  std::vector<SegmentLine> lines(n);
  for (std::size_t k = 0; k < n; ++k) lines[k] = line_through(points[k == 0 ? n - 1 : k - 1], points[k]);

  const double half_pi = kPi / 2;
  double sum = 0.0;
  for (int i = 0; i < kGridSteps; ++i) {
    for (int j = 0; j < kGridSteps; ++j) {
      const double x = xmin + i * w * kStep;
      const double y = ymin + j * h * kStep;
      double rho, phi;
      if (x == 0) {
        rho = std::fabs(y);
        phi = y > 0 ? half_pi : -half_pi;
      } else {
        rho = std::sqrt(x * x + y * y);
        phi = std::atan2(y, x);
      }
      // The segment whose end is the first point of angle above phi; past
      // the last point, or below the first, the closing segment.
      std::size_t segment = 0;
      if (!(phi < contour[0].angle)) {
        const auto above = std::upper_bound(contour.begin() + 1, contour.end(), phi,
                                            [](double a, const ContourPoint& p) { return a < p.angle; });
        segment = above == contour.end() ? 0 : static_cast<std::size_t>(above - contour.begin());
      }
      // Inside when the contour, in the sample's direction, lies no nearer
      // to the centre than the sample.
      const SegmentLine& line = lines[segment];
      const double xi = line.b / (std::tan(phi) - line.m);
      const double yi = line.m * xi + line.b;
      const double xf = static_cast<float>(xi);
      if (!(std::sqrt(xf * xf + yi * yi) >= rho)) continue;

      float t = ThicknessAt(static_cast<float>(rho), static_cast<float>(phi), sphere, cylinder, axis,
                            models.reference_diameter, diameter, thinning, models);
      if (!(t >= 0)) t = 0;
      sum += t;
    }
  }
  volume = static_cast<float>(h * w * sum * kCellFactor);
  return {};
}

// The product in double: rounding volume x 0.001 to a float first would turn
// 250 mm3 into 0.25 g exactly, and "%.1f" would give 0.2 instead of 0.3.
double WeightOf(float volume, double density) { return static_cast<double>(volume) * 0.001f * density; }

}  // namespace galbex
