// Measuring a lens outline drawn in pure white as radii around a centre:
// for each angle, the white pixel of the angle's quadrant whose slope dy/dx
// lies nearest the angle's tangent gives the radius. Shared by the 1024-
// radius tracing and the 72-radius detection.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/packed_dib.h"

namespace contour {

// Degrees to radians, with pi taken as 3.14159265359.
inline constexpr double kDegToRad = 0.017453292519944444;
// A pixel counts only when its slope lies nearer the tangent than this.
inline constexpr double kNoMatch = 1000.0;

// Columns or rows from first to last inclusive, walked by step (+1 or -1).
struct Span {
  long long first;
  long long last;
  int step;
};

// One quadrant's pixels: outer loop over the columns, inner over the rows.
struct Scan {
  Span columns;
  Span rows;
};

using QuadrantScans = std::array<Scan, 4>;
using QuadrantAngles = std::array<std::vector<double>, 4>;

// The white pixels of one quadrant's scan (clamped to the picture), kept as
// slope and distance from the centre (cx, cy), rows counted from the bottom.
class SlopeTable {
 public:
  SlopeTable(const dib::PackedDib& picture, long long cx, long long cy, const Scan& scan);

  // The distance of the pixel whose |dy/dx - tangent| is smallest, the
  // earliest scanned one on a tie; nullopt when none lies below kNoMatch.
  // The same pixel a scan of every white pixel would keep, found in
  // logarithmic time.
  std::optional<double> nearest(double tangent) const;

 private:
  struct Entry {
    double slope;
    double distance;
    std::size_t order;  // position in the scan
  };
  std::vector<Entry> entries_;  // by slope, one per slope (the earliest)
};

// One radius per angle (degrees), quadrant by quadrant: the nearest slope's
// distance, or, when the quadrant has none for the angle, the radius stored
// for the angle before (0 for the very first).
std::vector<double> measure(const dib::PackedDib& picture, long long cx, long long cy, const QuadrantScans& scans,
                            const QuadrantAngles& angles);

// Paints, for each k, the pixel at column trunc(cx + factor r_k cos a) and
// row trunc(cy + factor r_k sin a), a = k x step_degrees in radians; dots
// outside the picture are skipped.
void draw_dots(dib::PackedDib& picture, long long cx, long long cy, const std::vector<double>& radii,
               double step_degrees, double factor, dib::Bgr colour);

}  // namespace contour
