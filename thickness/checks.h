// Return codes of the thickness engine, the detail text that goes with a
// failure, and the range checks of the engine's arguments.
#pragma once

#include <string>
#include <utility>

namespace galbex {

// pi as 4*atan(1) in long double. Angles are compared against this value, so
// a float rounded up from pi (3.14159274) lies above it and is out of range.
inline constexpr long double kWidePi = 3.141592653589793238462643383279502884L;
// pi in double precision, for arithmetic whose result is narrowed to a float.
inline constexpr double kPi = static_cast<double>(kWidePi);

enum Code : int {
  kOk = 0,
  kOutOfRange = 1,  // an argument out of its bounds
  kNoFile = 2,      // the coefficient file cannot be opened
  kNoMaterial = 3,  // thickness below 0 or above 300
  kNoMemory = 4,
  kNoFileHandle = 5,  // the process has no file handle left
  kReadFailed = 6,    // the coefficient file is shorter than its layout
  kOldModule = 7,     // part sizes other than 4, 4 and 7
  kBadContour = 8,
};

// A code and, for a failure, the precise cause (for diagnosis; never shown).
struct Status {
  int code = kOk;
  std::string detail;

  bool ok() const { return code == kOk; }
  static Status failure(int code, std::string detail) { return {code, std::move(detail)}; }
};

// Each returns kOk or kOutOfRange with its detail text. Bounds are
// inclusive; a value that is not a number is out of every range.
Status CheckName(const char* name);
Status CheckDiameter(float diameter);
Status CheckCoordinates(float radius, float angle);
Status CheckFormula(float sphere, float cylinder, float axis);
Status CheckThinning(float thinning);

// lo <= value <= hi, false for NaN.
inline bool within(long double value, long double lo, long double hi) { return lo <= value && value <= hi; }

}  // namespace galbex
