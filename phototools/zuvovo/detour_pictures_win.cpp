#include "phototools/zuvovo/detour_pictures_win.h"

#include <windows.h>

#include "common/forms/win/canvas.h"
#include "common/forms/win/glyph_drawing.h"

namespace detour {
namespace {

constexpr int kSide = 48;

win::Bitmap glyph(void (*draw)(HDC)) { return forms::make_glyph_on_ground({kSide, kSide}, draw); }

}  // namespace

win::Bitmap make_restart_glyph() {
  return glyph([](HDC dc) {
    constexpr COLORREF kBlue = RGB(0, 64, 160);
    {
      // Three quarters of a circle, from the top round to the right...
      forms::PenGuard pen(dc, kBlue, 5);
      Arc(dc, 9, 9, 39, 39, 24, 9, 39, 24);
    }
    // ...ending in an arrow head that points up: start again.
    win::Brush fill(CreateSolidBrush(kBlue));
    forms::PenGuard outline(dc, kBlue, 1, false);
    win::SelectGuard brush(dc, fill.get());
    const POINT head[] = {{31, 27}, {47, 27}, {39, 15}};
    Polygon(dc, head, 3);
  });
}

win::Bitmap make_validate_glyph() {
  return glyph([](HDC dc) {
    forms::PenGuard pen(dc, RGB(0, 140, 0), 7);
    forms::draw_line(dc, {8, 26}, {19, 37});
    forms::draw_line(dc, {19, 37}, {41, 11});
  });
}

win::Bitmap make_cancel_glyph() {
  return glyph([](HDC dc) {
    forms::PenGuard pen(dc, RGB(200, 0, 0), 7);
    forms::draw_line(dc, {11, 11}, {37, 37});
    forms::draw_line(dc, {37, 11}, {11, 37});
  });
}

}  // namespace detour
