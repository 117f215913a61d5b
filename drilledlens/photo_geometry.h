// The photo area of the main form and the sizes of the pictures drawn on
// it, in photo pixels (x to the right, y downward from the top-left corner).
#pragma once

#include <climits>
#include <cmath>

namespace rudevi {

inline constexpr int kPhotoWidth = 592;
inline constexpr int kPhotoHeight = 496;

struct PictureSize {
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(PictureSize a, PictureSize b) { return a.width == b.width && a.height == b.height; }
  friend bool operator!=(PictureSize a, PictureSize b) { return !(a == b); }
};

// trunc(v), saturated to the int range (a NaN gives 0): a value from a
// record that no dialog bounded never reaches an undefined conversion.
inline int saturating_trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace rudevi
