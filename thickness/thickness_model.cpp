#include "thickness/thickness_model.h"

#include <cmath>

namespace galbex {
namespace {

// The model's value at radius rho for power p.
double model_value(const Matrix& coefficients, int selector, double rho, double p) {
  return (BasisRow(rho, p, selector, coefficients.rows()) * coefficients).at(1, 1);
}

}  // namespace

Matrix BasisRow(double r, double p, int selector, int n) {
  Matrix row(1, n);
  double terms[Matrix::kCapacity] = {};
  int count = 0;
  switch (selector) {
    case kPositiveModel: {
      const double t[] = {1.0, p, r * r * r, r * r * p};
      for (double v : t) terms[count++] = v;
      break;
    }
    case kMiddleModel: {
      const double t[] = {1.0, p, r * p, p * p};
      for (double v : t) terms[count++] = v;
      break;
    }
    case kNegativeModel: {
      const double t[] = {1.0, r * r * p, p, r * r * r * p, p * p * p, r * p * p, r * r * p * p};
      for (double v : t) terms[count++] = v;
      break;
    }
    default:
      break;
  }
  for (int k = 1; k <= n && k <= count; ++k) row.at(1, k) = terms[k - 1];
  return row;
}

float MeridianPower(float sphere, float cylinder, float axis, float theta) {
  float h = std::fabs(axis - theta);
  if (h > kWidePi / 2) h = static_cast<float>(kWidePi - h);
  const double s = std::sin(static_cast<double>(h));
  return static_cast<float>(sphere + cylinder * (s * s));
}

float ThicknessAt(float r, float theta, float sphere, float cylinder, float axis, float reference_diameter,
                  float diameter, float thinning, const Coefficients& models) {
  const float p = MeridianPower(sphere, cylinder, axis, theta);
  const auto plain = [&](const Matrix& m, int selector) { return model_value(m, selector, r, p); };
  // Shifted so that its value at the blank's half-diameter is the one it had
  // at the half-diameter it was fitted for.
  const auto corrected = [&](const Matrix& m, int selector) {
    return model_value(m, selector, r, p) + model_value(m, selector, reference_diameter / 2, p) -
           model_value(m, selector, diameter / 2, p);
  };
  const Matrix& pos = models.positive;
  const Matrix& mid = models.middle;
  const Matrix& neg = models.negative;

  // Each regime whose condition holds replaces the previous ones: a power of
  // exactly 0 meets the third and the fourth, and takes the fourth.
  double t = 0.0;
  if (p >= 2.5) t = corrected(pos, kPositiveModel);
  if (p > 1.5 && p < 2.5) t = (2.5 - p) * corrected(mid, kMiddleModel) + (p - 1.5) * corrected(pos, kPositiveModel);
  if (p >= 0 && p <= 1.5) t = corrected(mid, kMiddleModel);
  if (p >= -1.5 && p <= 0) t = plain(mid, kMiddleModel);
  if (p > -2.5 && p < -1.5) t = (p + 2.5) * plain(mid, kMiddleModel) - (p + 1.5) * plain(neg, kNegativeModel);
  if (p <= -2.5) t = plain(neg, kNegativeModel);
  return static_cast<float>(t - thinning);
}

Status CheckedThickness(const char* name, float diameter, float r, float theta, float sphere, float cylinder,
                        float axis, float thinning, float& thickness) {
  for (Status s : {CheckName(name), CheckDiameter(diameter), CheckCoordinates(r, theta),
                   CheckFormula(sphere, cylinder, axis), CheckThinning(thinning)}) {
    if (!s.ok()) return s;
  }
  Coefficients models;
  Status read = ReadCoefficientFile(name, models);
  if (!read.ok()) return read;
  thickness = ThicknessAt(r, theta, sphere, cylinder, axis, models.reference_diameter, diameter, thinning, models);
  // Not a number (a file whose coefficients overflow) fails as well.
  if (!(thickness >= 0)) return Status::failure(kNoMaterial, "Pas de mati\xe8re en ce point");
  if (!(thickness <= 300)) return Status::failure(kNoMaterial, "Verre trop \xe9pais");
  return {};
}

}  // namespace galbex
