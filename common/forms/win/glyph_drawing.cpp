/*
 * Draws the glyphs with GDI. The helpers (strokes, filled polygons and ellipses, frames and
 * axis-aligned arrows) each select a temporary pen or brush through guards. draw_glyph works out
 * the margin, pen width and head length from the picture's shorter side, then picks the shapes by
 * glyph kind. make_glyph and make_glyph_picture wrap it in a new bitmap: the first on the
 * transparent magenta ground, the second on a solid plate with an optional edge.
 */
#include "common/forms/win/glyph_drawing.h"

#include <algorithm>

#include "common/forms/win/canvas.h"

namespace forms {
namespace {

constexpr COLORREF kTick = RGB(0, 140, 0);
constexpr COLORREF kCross = RGB(200, 0, 0);

void fill_rect(HDC dc, COLORREF colour, const RECT& r) {
  win::Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.get());
}

void filled_frame(HDC dc, COLORREF inside, RECT r) {
  fill_rect(dc, inside, r);
  // The frame is drawn after the fill, so its 2-pixel border covers the fill's edges.
  frame_rect(dc, kGlyphInk, r, 2);
}

}  // namespace

win::Bitmap make_glyph_on_ground(Size size, const std::function<void(HDC)>& draw) {
  return make_picture(size, [&](HDC dc) {
    // The ground covers the whole picture first, so any pixel that draw() leaves untouched shows
    // as transparent on the button.
    fill_rect(dc, kGlyphGround, {0, 0, size.width, size.height});
    draw(dc);
    // This is set after draw(), so a glyph that reaches the lower-left corner cannot change the
    // colour the button treats as transparent.
    SetPixel(dc, 0, size.height - 1, kGlyphGround);
  });
}

void stroke(HDC dc, COLORREF colour, int width, Point from, Point to) {
  PenGuard pen(dc, colour, width);
  draw_line(dc, from, to);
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
  // base lies len back from the tip, against the direction; side is perpendicular to it, two
  // thirds of len. Example: tip (20,10), dx 1, dy 0, len 6 gives base (14,10), side (0,4), and a
  // head at (20,10), (14,14), (14,6).
  const POINT base{tip.x - dx * len, tip.y - dy * len};
  const POINT side{-dy * len * 2 / 3, dx * len * 2 / 3};
  const POINT head[] = {tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}};
  fill_polygon(dc, colour, head, 3);
}

void arrow(HDC dc, COLORREF colour, POINT from, POINT to, int pen, int head) {
  // dx and dy are the signs of the displacement, each -1, 0 or 1.
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  {
    // The braces release this pen before arrow_head selects its own pen and brush.
    PenGuard p(dc, colour, pen);
    // The line stops at the head's base, head pixels short of the tip, so the thick pen does not
    // show past the pointed end.
    draw_line(dc, {from.x, from.y}, {to.x - dx * head, to.y - dy * head});
  }
  arrow_head(dc, colour, to, dx, dy, head);
}

void frame_rect(HDC dc, COLORREF colour, RECT r, int pen) {
  PenGuard p(dc, colour, pen);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

void draw_glyph(HDC dc, Glyph kind, Size size, const GlyphProportions& p) {
  const int w = size.width, h = size.height;
  const int side = std::min(w, h);
  // Example with the defaults on 64 x 32: side 32, m = max(2, 4) = 4, pen = max(2, 3) = 3, head =
  // max(4, 8) = 8, centre (32,16), s = 16 - 4 = 12. The box is {4,4,60,28} over the whole picture,
  // or {20,4,44,28} in the square.
  const int m = std::max(p.min_margin, side / p.margin_divisor);
  const int pen = std::max(2, side / p.pen_divisor);
  const int head = std::max(p.min_head, side / 4);
  const int cx = w / 2, cy = h / 2;
  const int s = side / 2 - m;  // half the side of the centred square
  // Where the glyph goes: the picture less the margin, or the square.
  const RECT box = p.square ? RECT{cx - s, cy - s, cx + s, cy + s} : RECT{m, m, w - m, h - m};
  const int half_w = (box.right - box.left) / 2, half_h = (box.bottom - box.top) / 2;
  switch (kind) {
    case Glyph::Confirm: {
      // Over the whole picture the tick rises to the top corner; in the
      // square it keeps to two thirds of the height.
      const Point low = p.square ? Point{cx - half_w / 3, cy + half_h * 2 / 3} : Point{cx - m / 2, box.bottom - m};
      // Over the whole picture the tick ends at the box's top-right corner; in the square it ends
      // two thirds of the half-height above the centre.
      const Point end{box.right, p.square ? cy - half_h * 2 / 3 : box.top};
      stroke(dc, kTick, pen + 2, {box.left, cy}, low);
      stroke(dc, kTick, pen + 2, low, end);
      break;
    }
    case Glyph::Back:
      arrow(dc, kGlyphInk, {box.right, cy}, {box.left, cy}, pen + 1, head);
      break;
    // Quit, Plus, Minus, Reset and Zoom are sized by s, the centred square, whatever p.square
    // says.
    case Glyph::Quit: {
      PenGuard cross(dc, kCross, pen + 2);
      draw_line(dc, {cx - s, cy - s}, {cx + s, cy + s});
      draw_line(dc, {cx + s, cy - s}, {cx - s, cy + s});
      break;
    }
    case Glyph::Clear: {
      // The box is inset by an eighth of the picture's height at top and bottom, so it looks wider
      // than tall.
      const RECT r{box.left, box.top + h / 8, box.right, box.bottom - h / 8};
      frame_rect(dc, kGlyphInk, r, pen);
      stroke(dc, kCross, pen, {r.left + pen, r.top + pen}, {r.right - pen, r.bottom - pen});
      break;
    }
    case Glyph::Left:
      arrow(dc, kGlyphInk, {box.right, cy}, {box.left, cy}, pen, head);
      break;
    case Glyph::Right:
      arrow(dc, kGlyphInk, {box.left, cy}, {box.right, cy}, pen, head);
      break;
    case Glyph::Up:
      arrow(dc, kGlyphInk, {cx, box.bottom}, {cx, box.top}, pen, head);
      break;
    case Glyph::Down:
      arrow(dc, kGlyphInk, {cx, box.top}, {cx, box.bottom}, pen, head);
      break;
    case Glyph::Plus:
    case Glyph::Minus: {
      PenGuard sign(dc, kGlyphInk, pen + 1);
      draw_line(dc, {cx - s, cy}, {cx + s + 1, cy});
      if (kind == Glyph::Plus) draw_line(dc, {cx, cy - s}, {cx, cy + s + 1});
      break;
    }
    case Glyph::Brands:
      // The cards go from back to front. i = 2 sits lowest and furthest right and is drawn first;
      // i = 0 at the box's top-left is drawn last, on top. Each card is the box less 2m, offset by
      // i * m.
      for (int i = 2; i >= 0; --i) {
        const int o = i * m;
        filled_frame(dc, RGB(250, 250, 250),
                     {box.left + o, box.top + o, box.right - 2 * m + o, box.bottom - 2 * m + o});
      }
      break;
    case Glyph::Tools:
      for (const POINT to : {POINT{cx, cy - s}, POINT{cx, cy + s}, POINT{cx - s, cy}, POINT{cx + s, cy}}) {
        arrow(dc, kGlyphInk, {cx, cy}, to, pen, head / 2 + 2);
      }
      break;
    case Glyph::Reset: {
      PenGuard circle(dc, kGlyphInk, pen);
      Ellipse(dc, cx - s, cy - s, cx + s, cy + s);
      break;
    }
    case Glyph::Photo:
    case Glyph::Compare: {
      const int n = kind == Glyph::Photo ? 1 : 2;
      // Photo gives one frame as wide as the box; Compare gives two, each half as wide. Each frame
      // is inset 1 pixel at the sides so neighbours keep a gap, and by a sixth of the height at
      // top and bottom.
      const int each = (box.right - box.left) / n;
      for (int i = 0; i < n; ++i) {
        filled_frame(dc, RGB(170, 200, 240),
                     {box.left + i * each + 1, box.top + h / 6, box.left + (i + 1) * each - 1, box.bottom - h / 6});
      }
      break;
    }
    case Glyph::Spread: {
      // In the square the arrows go out to its sides, past the margin.
      const int out = p.square ? m : 0;
      // Both arrows start 2 pixels off the centre, so their lines do not overlap.
      arrow(dc, kGlyphInk, {cx - 2, cy}, {box.left - out, cy}, pen, head / 2 + 2);
      arrow(dc, kGlyphInk, {cx + 2, cy}, {box.right + out, cy}, pen, head / 2 + 2);
      break;
    }
    case Glyph::Taller:
      arrow(dc, kGlyphInk, {cx, cy - 2}, {cx, box.top}, pen, head / 2 + 2);
      arrow(dc, kGlyphInk, {cx, cy + 2}, {cx, box.bottom}, pen, head / 2 + 2);
      break;
    case Glyph::Zoom: {
      // The lens radius is two thirds of s, and the circle is shifted 2 pixels up and left. The
      // handle runs from halfway out along the lens's lower-right diagonal to the square's corner.
      const int r = s * 2 / 3;
      {
        PenGuard lens(dc, kGlyphInk, pen);
        Ellipse(dc, cx - r - 2, cy - r - 2, cx + r - 2, cy + r - 2);
      }
      stroke(dc, kGlyphInk, pen + 1, {cx + r / 2, cy + r / 2}, {cx + s, cy + s});
      break;
    }
  }
}

win::Bitmap make_glyph(Glyph kind, Size size, const GlyphProportions& proportions) {
  return make_glyph_on_ground(size, [&](HDC dc) { draw_glyph(dc, kind, size, proportions); });
}

win::Bitmap make_glyph_picture(Glyph kind, Size size, const GlyphProportions& proportions, COLORREF plate, UINT edge) {
  return make_picture(size, [&](HDC dc) {
    RECT all{0, 0, size.width, size.height};
    fill_rect(dc, plate, all);
    // The edge is drawn on the plate before the glyph, so the glyph lies over it where they meet.
    if (edge) DrawEdge(dc, &all, edge, BF_RECT);
    draw_glyph(dc, kind, size, proportions);
  });
}

}  // namespace forms
