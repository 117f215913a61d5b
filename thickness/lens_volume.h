// The volume of a lens cut to a frame contour: the thickness model summed
// over a regular grid of sample points inside the contour.
#pragma once

#include <vector>

#include "thickness/checks.h"

namespace galbex {

// One point of a contour, in polar coordinates around the lens centre.
struct ContourPoint {
  float radius = 0.0f;  // tenths of a millimetre, 0 to 1000
  float angle = 0.0f;   // radians, -pi - 0.001 to pi
};

// kOk, or kBadContour when the list is empty, a point's radius or angle is
// out of range, or it has fewer than 3 or more than 1000 points. Points are
// numbered from 1 in the details; the first failure is the one reported.
Status CheckContour(const std::vector<ContourPoint>& contour);

// The outline's points ordered by ascending angle, by repeated selection of
// the smallest remaining angle; among equal angles the later point comes
// first.
std::vector<ContourPoint> SortContour(std::vector<ContourPoint> outline);

// Volume in cubic millimetres of the design's lens of blank diameter
// `diameter` for the prescription, cut to `contour` (sorted by angle, the
// last point joining the first), thinning subtracted. volume is 0 unless the
// call succeeds. Returns kOk, kOutOfRange, the file reader's codes or
// kBadContour; never kNoMaterial.
Status LensVolume(const char* name, float diameter, float sphere, float cylinder, float axis,
                  const std::vector<ContourPoint>& contour, float thinning, float& volume);

// Grams from cubic millimetres and grams per cubic centimetre.
double WeightOf(float volume, double density);

}  // namespace galbex
