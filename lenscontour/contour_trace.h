// Tracing one lens of a pair into the 1024-radius lens shape: radii at four
// quadrant sequences of angles stepped by 0.3514 degrees, red dots on the
// points found, smoothing, and the conversion to hundredths of a millimetre.
#pragma once

#include <vector>

#include "common/packed_dib.h"
#include "lenscontour/radius_search.h"

namespace contour {

inline constexpr double kTraceStep = 0.3514;  // degrees

// Which lens of the pair. Facing the customer, the left lens lies on the
// right of the picture: it is scanned from its centre to the right edge and
// to the limit column on its left; the right lens from the left edge to the
// limit column on its right.
enum class Lens { left, right };

// Quadrant 1 starts at 0 degrees and stays below 89.7, 2 at 90 below 179.8,
// 3 at 180 below 270, 4 at 270 below 359.5: 256, 256, 257 and 255 angles.
QuadrantAngles traced_angles();

// The four scans of a lens (rows from the bottom), before clamping to the
// picture.
QuadrantScans lens_scans(Lens lens, int width, int height, int cx, int cy, int x_limit);

// 1024 radii in pixels.
std::vector<double> trace_lens(const dib::PackedDib& picture, Lens lens, int cx, int cy, int x_limit);

// Red dots at k x 0.3514 degrees (the plain multiple, not the quadrant
// sequence), one per traced radius.
void dot_traced(dib::PackedDib& picture, int cx, int cy, const std::vector<double>& radii);

// Circular triangular smoothing over 21 neighbours (weights 1 to 11 to 1,
// sum 121) of 1024 radii, in place, on their integer parts narrowed to 16
// bits. Returns 1024.
int lissage_rayon(double* radii);

// Pixels to hundredths of a millimetre: smooth, scale by mmPerPixel x 100
// (rounded to a float), close the outline (radius 1023 := radius 0) and
// smooth twice more.
void to_hundredths(double* radii, float mm_per_pixel);

}  // namespace contour
