// The thickness of a lens of one design at one point, from the design's
// three polynomial models of thickness against radius and power.
// Units: lengths in tenths of a millimetre, powers in dioptres, angles in
// radians; all single-precision floats, models evaluated in double.
#pragma once

#include "thickness/checks.h"
#include "thickness/coefficient_file.h"
#include "thickness/matrix.h"

namespace galbex {

// Selectors of the three models for BasisRow.
inline constexpr int kPositiveModel = 23;
inline constexpr int kMiddleModel = 0;
inline constexpr int kNegativeModel = -23;

// The 1 x n row of the model's terms for radius r and power p:
//   positive  1, p, r^3, r^2 p
//   middle    1, p, r p, p^2
//   negative  1, r^2 p, p, r^3 p, p^3, r p^2, r^2 p^2
// Terms past the model's own are 0; any other selector gives zeros.
Matrix BasisRow(double r, double p, int selector, int n);

// The power of the prescription in the meridian at angle theta:
// sphere + cylinder * sin^2(h), h = |axis - theta| folded into [0, pi/2].
float MeridianPower(float sphere, float cylinder, float axis, float theta);

// Thickness minus thinning at (r, theta), without any check: the positive
// and middle models shifted for the blank diameter where the meridian power
// is above 0, blended across one dioptre between the regimes.
float ThicknessAt(float r, float theta, float sphere, float cylinder, float axis, float reference_diameter,
                  float diameter, float thinning, const Coefficients& models);

// The checked form: arguments checked in order (kOutOfRange), the design's
// file read, the thickness computed and refused below 0 or above 300
// (kNoMaterial; thickness still set). Any other code leaves thickness alone.
Status CheckedThickness(const char* name, float diameter, float r, float theta, float sphere, float cylinder,
                        float axis, float thinning, float& thickness);

}  // namespace galbex
