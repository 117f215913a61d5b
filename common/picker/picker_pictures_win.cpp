#include "common/picker/picker_pictures_win.h"

#include <windows.h>

#include "common/forms/win/canvas.h"

namespace picker {
namespace {

void vertical_gradient(HDC dc, int width, int height, COLORREF top, COLORREF bottom) {
  TRIVERTEX v[2] = {};
  v[0] = {0, 0, static_cast<COLOR16>(GetRValue(top) << 8), static_cast<COLOR16>(GetGValue(top) << 8),
          static_cast<COLOR16>(GetBValue(top) << 8), 0};
  v[1] = {width, height, static_cast<COLOR16>(GetRValue(bottom) << 8), static_cast<COLOR16>(GetGValue(bottom) << 8),
          static_cast<COLOR16>(GetBValue(bottom) << 8), 0};
  GRADIENT_RECT r{0, 1};
  GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

}  // namespace

win::Bitmap make_side_picture() {
  return forms::make_picture({176, 557}, [](HDC dc) {
    vertical_gradient(dc, 176, 557, RGB(24, 32, 72), RGB(70, 90, 150));
    forms::PenGuard pen(dc, RGB(200, 210, 235), 3);
    Ellipse(dc, 18, 240, 86, 300);
    Ellipse(dc, 90, 240, 158, 300);
    Arc(dc, 78, 255, 98, 275, 98, 265, 78, 265);
  });
}

win::Bitmap make_prompt_band() {
  return forms::make_picture({606, 70}, [](HDC dc) {
    vertical_gradient(dc, 606, 70, RGB(160, 160, 176), RGB(96, 96, 128));
  });
}

win::Bitmap make_dialog_background() {
  return forms::make_picture({800, 600}, [](HDC dc) {
    vertical_gradient(dc, 800, 600, RGB(128, 128, 192), RGB(88, 88, 150));
  });
}

}  // namespace picker
