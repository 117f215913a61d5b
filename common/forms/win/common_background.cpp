/*
 * Builds the shared background by painting a vertical gradient, from a light blue-grey at the top
 * to a darker one at the bottom, into an 800 x 600 picture.
 */
#include "common/forms/win/common_background.h"

#include "common/forms/win/canvas.h"

namespace forms {
namespace {

constexpr Size kScreen{800, 600};

TRIVERTEX vertex(LONG x, LONG y, COLORREF c) {
  // TRIVERTEX channels are 16-bit, so each 8-bit value goes into the high byte; for example 150
  // becomes 38400.
  return {x,
          y,
          static_cast<COLOR16>(GetRValue(c) << 8),
          static_cast<COLOR16>(GetGValue(c) << 8),
          static_cast<COLOR16>(GetBValue(c) << 8),
          0};
}

}  // namespace

void fill_vertical_gradient(HDC dc, Size size, COLORREF top, COLORREF bottom) {
  TRIVERTEX v[2] = {vertex(0, 0, top), vertex(size.width, size.height, bottom)};
  // Vertex 0 is the upper-left corner and vertex 1 the lower-right; _V runs the colours from top
  // to bottom.
  GRADIENT_RECT r{0, 1};
  GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

win::Bitmap make_common_background() {
  return make_picture(kScreen,
                      [](HDC dc) { fill_vertical_gradient(dc, kScreen, RGB(150, 150, 210), RGB(96, 96, 160)); });
}

}  // namespace forms
