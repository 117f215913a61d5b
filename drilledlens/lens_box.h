// The geometry of the lens pair on the photo, in photo pixels: two boxes of
// one size side by side, the left at (x, y), the right at
// (x + width + spacing, y).
#pragma once

namespace rudevi {

struct LensBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int spacing = 0;
  int heightAdjust = 0;  // sum of the height steps since the last first fit or reset
  float aspect = 0.0f;   // height / width of the left lens picture
  int firstFitWidth = 0;
};

}  // namespace rudevi
