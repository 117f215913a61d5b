// The lens measurement written the plain way, for comparison: every angle
// scans every pixel of its quadrant in the listed order, skipping what lies
// outside the picture.
#pragma once

#include <cmath>
#include <vector>

#include "common/packed_dib.h"

namespace reference {

struct Range {
  long long from, to;  // inclusive
  int step;            // +1: "from up to to"; -1: "from down to to" (empty when from < to)
};
struct Quadrant {
  Range columns, rows;
  std::vector<double> angles;
};

inline bool within(long long v, const Range& r) {
  return r.step > 0 ? (v >= r.from && v <= r.to) : (v <= r.from && v >= r.to);
}

// Values of a range that lie in 0..size-1, in walking order.
inline std::vector<long long> walk(const Range& r, long long size) {
  std::vector<long long> out;
  if (r.step > 0) {
    for (long long v = 0; v < size; ++v)
      if (within(v, r)) out.push_back(v);
  } else {
    for (long long v = size - 1; v >= 0; --v)
      if (within(v, r)) out.push_back(v);
  }
  return out;
}

inline std::vector<double> measure(const dib::PackedDib& img, long long cx, long long cy,
                                   const std::vector<Quadrant>& quadrants) {
  std::vector<double> radii;
  double radius = 0.0;
  for (const Quadrant& q : quadrants) {
    const auto xs = walk(q.columns, img.width());
    const auto ys = walk(q.rows, img.height());
    for (double angle : q.angles) {
      double best = 1000.0;
      const double t = std::tan(angle * 0.017453292519944444);
      for (long long x : xs) {
        for (long long y : ys) {
          if (img.get(static_cast<int>(x), static_cast<int>(y)) != dib::Bgr{255, 255, 255}) continue;
          const long long dx = x - cx, dy = y - cy;
          const double d = std::fabs(static_cast<double>(dy) / static_cast<double>(dx) - t);
          if (d < best) {
            best = d;
            radius = std::sqrt(static_cast<double>(dx * dx + dy * dy));
          }
        }
      }
      radii.push_back(radius);
    }
  }
  return radii;
}

// Angles from first while below stop, by repeated addition.
inline std::vector<double> stepped(double first, double stop, double step) {
  std::vector<double> out;
  for (double a = first; a < stop; a += step) out.push_back(a);
  return out;
}

}  // namespace reference
