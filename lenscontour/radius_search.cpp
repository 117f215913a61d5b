/*
 * Implements the white-pixel radius search. For each quadrant, SlopeTable gathers the white pixels
 * of the clamped scan as slope, distance and scan order, sorted by slope with one entry per slope.
 * measure builds one table per quadrant and asks it about each angle's tangent, carrying the last
 * radius over misses, and draw_dots maps radii back to pixels.
 */
#include "lenscontour/radius_search.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace contour {
namespace {

// Clamps in the walking direction: with y = h-1, the span {y+1, 1, -1} starts at h-1 instead of h.
// A span left with first past last walks nothing.
Span clamp(Span s, long long lo, long long hi) {
  if (s.step > 0) {
    s.first = std::max(s.first, lo);
    s.last = std::min(s.last, hi);
  } else {
    s.first = std::min(s.first, hi);
    s.last = std::max(s.last, lo);
  }
  return s;
}

template <class F>
void walk(const Span& s, F f) {
  for (long long v = s.first; s.step > 0 ? v <= s.last : v >= s.last; v += s.step) f(v);
}

// Only pure white counts, all three bytes 255, so the coloured dots never do.
bool is_white(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// The test is negated so that NaN and infinities fail it too; inside the range the cast truncates
// toward zero.
std::optional<int> truncated(double v) {
  if (!(v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0)) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

// Walks the pixels twice, counting first so the vector is allocated once; order records each
// pixel's place in the scan so that ties can still go to the earliest pixel after sorting.
SlopeTable::SlopeTable(const dib::PackedDib& picture, long long cx, long long cy, const Scan& scan) {
  const Span columns = clamp(scan.columns, 0, picture.width() - 1);
  const Span rows = clamp(scan.rows, 0, picture.height() - 1);
  auto each_white = [&](auto f) {
    walk(columns, [&](long long x) {
      walk(rows, [&](long long y) {
        if (is_white(picture.at(static_cast<int>(x), static_cast<int>(y)))) f(x, y);
      });
    });
  };
  std::size_t count = 0;
  each_white([&](long long, long long) { ++count; });
  entries_.reserve(count);
  each_white([&](long long x, long long y) {
    const double dx = static_cast<double>(x - cx), dy = static_cast<double>(y - cy);
    entries_.push_back({dy / dx, std::sqrt(dx * dx + dy * dy), entries_.size()});
  });
  // Pixels of equal slope are equally near every tangent: the earliest wins.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.slope < b.slope || (a.slope == b.slope && a.order < b.order);
  });
  // unique keeps the first of each run of equal slopes, which the sort placed at the lowest order.
  entries_.erase(
      std::unique(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.slope == b.slope; }),
      entries_.end());
}

// With slopes 0.5 and 1.2 and tangent 1.0, lower_bound lands on 1.2; its gap 0.2 beats 0.5, so
// 1.2's distance is returned.
std::optional<double> SlopeTable::nearest(double tangent) const {
  const std::size_t n = entries_.size();
  auto gap = [&](std::size_t i) { return std::fabs(entries_[i].slope - tangent); };
  // The gap grows (never shrinks, even rounded) away from the tangent on
  // either side, so the smallest lies next to it and its ties beside it.
  const std::size_t above =
      static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), tangent,
                                                [](const Entry& e, double t) { return e.slope < t; }) -
                               entries_.begin());
  double least = std::numeric_limits<double>::infinity();
  if (above < n) least = gap(above);
  if (above > 0) least = std::min(least, gap(above - 1));
  // An empty table leaves least infinite, so it also returns nullopt.
  if (!(least < kNoMatch)) return std::nullopt;

  const Entry* best = nullptr;
  auto consider = [&](std::size_t i) {
    if (!best || entries_[i].order < best->order) best = &entries_[i];
  };
  // Walks outward on both sides while the gap equals the least, keeping the lowest scan order;
  // least came from one of the two neighbours, so best is always set before it is read.
  for (std::size_t i = above; i < n && gap(i) == least; ++i) consider(i);
  for (std::size_t i = above; i-- > 0 && gap(i) == least;) consider(i);
  return best->distance;
}

std::vector<double> measure(const dib::PackedDib& picture, long long cx, long long cy, const QuadrantScans& scans,
                            const QuadrantAngles& angles) {
  std::vector<double> radii;
  // current lives across quadrants: a miss at a quadrant's first angle repeats the previous
  // quadrant's last radius.
  double current = 0.0;
  for (std::size_t q = 0; q < scans.size(); ++q) {
    const SlopeTable table(picture, cx, cy, scans[q]);
    for (double angle : angles[q]) {
      if (auto r = table.nearest(std::tan(angle * kDegToRad))) current = *r;
      radii.push_back(current);
    }
  }
  return radii;
}

void draw_dots(dib::PackedDib& picture, long long cx, long long cy, const std::vector<double>& radii,
               double step_degrees, double factor, dib::Bgr colour) {
  for (std::size_t k = 0; k < radii.size(); ++k) {
    // Uses k x step_degrees, not the angle lists measure used: at 0.3514 degrees, dot 1023 sits at
    // 359.4822.
    const double a = static_cast<double>(k) * step_degrees * kDegToRad;
    const double r = factor * radii[k];
    const auto x = truncated(static_cast<double>(cx) + r * std::cos(a));
    const auto y = truncated(static_cast<double>(cy) + r * std::sin(a));
    // A dot is painted only when both coordinates truncate to an int and the point lies inside the
    // picture.
    if (x && y && picture.contains(*x, *y)) picture.set(*x, *y, colour);
  }
}

}  // namespace contour
