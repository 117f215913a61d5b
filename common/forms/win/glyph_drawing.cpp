#include "common/forms/win/glyph_drawing.h"

#include "common/forms/win/canvas.h"

namespace forms {

win::Bitmap make_glyph_on_ground(Size size, const std::function<void(HDC)>& draw) {
  return make_picture(size, [&](HDC dc) {
    win::Brush ground(CreateSolidBrush(kGlyphGround));
    RECT all{0, 0, size.width, size.height};
    FillRect(dc, &all, ground.get());
    draw(dc);
    SetPixel(dc, 0, size.height - 1, kGlyphGround);
  });
}

void fill_polygon(HDC dc, COLORREF colour, const POINT* points, int count) {
  win::Brush fill(CreateSolidBrush(colour));
  PenGuard outline(dc, colour, 1, false);
  win::SelectGuard brush(dc, fill.get());
  Polygon(dc, points, count);
}

void fill_ellipse(HDC dc, COLORREF colour, RECT box) {
  win::Brush fill(CreateSolidBrush(colour));
  PenGuard outline(dc, colour, 1, false);
  win::SelectGuard brush(dc, fill.get());
  Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

void arrow_head(HDC dc, COLORREF colour, POINT tip, int dx, int dy, int len) {
  const POINT base{tip.x - dx * len, tip.y - dy * len};
  const POINT side{-dy * len * 2 / 3, dx * len * 2 / 3};
  const POINT head[] = {tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}};
  fill_polygon(dc, colour, head, 3);
}

void arrow(HDC dc, COLORREF colour, POINT from, POINT to, int pen, int head) {
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  {
    PenGuard p(dc, colour, pen);
    draw_line(dc, {from.x, from.y}, {to.x - dx * head, to.y - dy * head});
  }
  arrow_head(dc, colour, to, dx, dy, head);
}

}  // namespace forms
