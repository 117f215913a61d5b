#include "phototools/zuvovo/detour_pictures_win.h"

#include <windows.h>

#include "common/forms/win/canvas.h"

namespace detour {
namespace {

constexpr COLORREF kGround = RGB(255, 0, 255);
constexpr int kSide = 48;

win::Bitmap glyph(void (*draw)(HDC)) {
  return forms::make_picture({kSide, kSide}, [draw](HDC dc) {
    win::Brush ground(CreateSolidBrush(kGround));
    RECT all{0, 0, kSide, kSide};
    FillRect(dc, &all, ground.get());
    draw(dc);
  });
}

}  // namespace

win::Bitmap make_restart_glyph() {
  return glyph([](HDC dc) {
    forms::PenGuard pen(dc, RGB(0, 64, 160), 5);
    Arc(dc, 8, 8, 40, 40, 40, 24, 24, 8);
    forms::draw_line(dc, {24, 8}, {16, 2});
    forms::draw_line(dc, {24, 8}, {16, 15});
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
