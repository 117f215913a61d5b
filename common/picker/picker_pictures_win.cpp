/*
 * Draws each fixed picture into a bitmap of its size through forms::make_picture: a vertical
 * gradient, and for the side picture, outlines drawn with a 3-pixel pen.
 */
#include "common/picker/picker_pictures_win.h"

#include <windows.h>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"

namespace picker {

win::Bitmap make_side_picture() {
  return forms::make_picture({176, 557}, [](HDC dc) {
    forms::fill_vertical_gradient(dc, {176, 557}, RGB(24, 32, 72), RGB(70, 90, 150));
    forms::PenGuard pen(dc, RGB(200, 210, 235), 3);
    Ellipse(dc, 18, 240, 86, 300);
    Ellipse(dc, 90, 240, 158, 300);
    Arc(dc, 78, 255, 98, 275, 98, 265, 78, 265);
  });
}

win::Bitmap make_prompt_band() {
  return forms::make_picture({606, 70}, [](HDC dc) {
    forms::fill_vertical_gradient(dc, {606, 70}, RGB(160, 160, 176), RGB(96, 96, 128));
  });
}

}  // namespace picker
