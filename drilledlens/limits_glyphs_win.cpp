/*
 * Draws the button glyphs of the limits dialog into bitmaps. make_limits_glyph hands a device
 * context over the glyph ground to draw, which lays each kind out from the requested size. The
 * margin m is an eighth of the smaller side and never less than 3 pixels. Limit lines are red,
 * lens shapes have a pale blue fill, and arrows and outlines use the common glyph ink.
 */
#include "drilledlens/limits_glyphs_win.h"

#include <algorithm>

#include "common/forms/win/canvas.h"
#include "common/forms/win/glyph_drawing.h"

namespace rudevi {
namespace {

constexpr COLORREF kLimit = RGB(200, 0, 0);
constexpr COLORREF kLens = RGB(170, 200, 240);

// A double arrow between two points on one axis.
void span(HDC dc, forms::Point from, forms::Point to) {
  forms::stroke(dc, forms::kGlyphInk, 2, from, to);
  // The signs (-1, 0 or 1) of the direction. A span lies on one axis, so one of them is zero.
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  // Each arrowhead points outward from its end: its base lies 6 px back toward the other end, and
  // the barbs lie 4 px to either side of it. For a span from (10,20) to (50,20), the first head
  // has barbs at (16,24) and (16,16), and the second at (44,24) and (44,16).
  for (const auto& [tip, sign] : {std::pair{from, 1}, std::pair{to, -1}}) {
    const forms::Point base{tip.x + sign * dx * 6, tip.y + sign * dy * 6};
    forms::stroke(dc, forms::kGlyphInk, 2, tip, {base.x + dy * 4, base.y + dx * 4});
    forms::stroke(dc, forms::kGlyphInk, 2, tip, {base.x - dy * 4, base.y - dx * 4});
  }
}

void draw(HDC dc, LimitsGlyph kind, forms::Size size) {
  const int w = size.width, h = size.height;
  // For a 150 x 51 glyph, m is 51 / 8 = 6.
  const int m = std::max(3, std::min(w, h) / 8);
  const int cx = w / 2, cy = h / 2;
  switch (kind) {
    case LimitsGlyph::TemporalNasal: {
      // At 150 x 51: the red outer lines fall at x 6 and 144, and the inner ink lines at 57 and
      // 93. The arrows stop 3 px short of each line.
      const int outer = w / 2 - m, inner = w / 8;
      for (int x : {cx - outer, cx + outer}) forms::stroke(dc, kLimit, 3, {x, m}, {x, h - m});
      for (int x : {cx - inner, cx + inner}) forms::stroke(dc, forms::kGlyphInk, 3, {x, m}, {x, h - m});
      span(dc, {cx - outer + 3, cy}, {cx - inner - 3, cy});
      span(dc, {cx + inner + 3, cy}, {cx + outer - 3, cy});
      break;
    }
    case LimitsGlyph::Height:
      for (int y : {m, h - m}) forms::stroke(dc, kLimit, 3, {m, y}, {w - m, y});
      span(dc, {cx, m + 3}, {cx, h - m - 3});
      break;
    case LimitsGlyph::Circles:
    case LimitsGlyph::LensPictures: {
      // The radius must fit both a quarter of the width and half the height less the margin. At
      // 150 x 51 it is min(31, 19) = 19.
      const int r = std::min(w / 4 - m, h / 2 - m);
      for (int x : {cx - w / 4, cx + w / 4}) {
        win::Brush fill(CreateSolidBrush(kLens));
        forms::PenGuard pen(dc, kind == LimitsGlyph::Circles ? kLimit : forms::kGlyphInk, 3,
                            kind == LimitsGlyph::Circles);
        win::SelectGuard brush(dc, kind == LimitsGlyph::Circles ? nullptr : fill.get());
        if (kind == LimitsGlyph::Circles) {
          Ellipse(dc, x - r, cy - r, x + r, cy + r);
        } else {
          // The lens shape is a rounded rectangle, widened by a third of the radius on each side.
          RoundRect(dc, x - r - r / 3, cy - r, x + r + r / 3, cy + r, r, r);
        }
      }
      if (kind == LimitsGlyph::Circles) span(dc, {cx - w / 4 - r + 3, cy}, {cx - w / 4 + r - 3, cy});
      break;
    }
    case LimitsGlyph::MadeToMeasure: {
      RECT rule{m, cy - h / 5, w - m, cy + h / 5};
      win::Brush yellow(CreateSolidBrush(RGB(240, 220, 120)));
      FillRect(dc, &rule, yellow.get());
      forms::PenGuard pen(dc, forms::kGlyphInk, 2);
      Rectangle(dc, rule.left, rule.top, rule.right, rule.bottom);
      // A tick every 6 px. Every fifth tick (i % 5 == 4) is a long one, h / 5 rather than h / 10.
      for (int x = rule.left + 6, i = 0; x < rule.right - 2; x += 6, ++i) {
        forms::draw_line(dc, {x, rule.top}, {x, rule.top + (i % 5 == 4 ? h / 5 : h / 10)});
      }
      break;
    }
  }
}

}  // namespace

win::Bitmap make_limits_glyph(LimitsGlyph kind, forms::Size size) {
  return forms::make_glyph_on_ground(size, [&](HDC dc) { draw(dc, kind, size); });
}

}  // namespace rudevi
