#include "dialogs/versalis/comparison_pictures_win.h"

#include <algorithm>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "common/forms/win/glyph_drawing.h"

namespace versalis {
namespace {

constexpr COLORREF kInk = RGB(24, 40, 110);
constexpr COLORREF kGreen = RGB(0, 140, 0);
constexpr COLORREF kPlate = RGB(226, 226, 236);

void draw_glyph(HDC dc, Glyph kind, forms::Size size) {
  const int w = size.width, h = size.height;
  const int m = std::max(3, std::min(w, h) / 6);  // margin
  const int cx = w / 2, cy = h / 2;
  const int pen = std::max(2, std::min(w, h) / 11);
  const int head = std::max(5, std::min(w, h) / 4);
  const int s = std::min(w, h) / 2 - m;  // half the drawing's side
  switch (kind) {
    case Glyph::Confirm: {
      forms::PenGuard p(dc, kGreen, pen + 2);
      forms::draw_line(dc, {cx - s, cy}, {cx - s / 3, cy + s * 2 / 3});
      forms::draw_line(dc, {cx - s / 3, cy + s * 2 / 3}, {cx + s, cy - s * 2 / 3});
      break;
    }
    case Glyph::Tools:
      forms::arrow(dc, kInk, {cx, cy}, {cx, cy - s}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx, cy + s}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx - s, cy}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx + s, cy}, pen, head / 2 + 2);
      break;
    case Glyph::Back:
      forms::arrow(dc, kInk, {cx + s, cy}, {cx - s, cy}, pen + 1, head);
      break;
    case Glyph::Up:
      forms::arrow(dc, kInk, {cx, cy + s}, {cx, cy - s}, pen, head);
      break;
    case Glyph::Down:
      forms::arrow(dc, kInk, {cx, cy - s}, {cx, cy + s}, pen, head);
      break;
    case Glyph::Left:
      forms::arrow(dc, kInk, {cx + s, cy}, {cx - s, cy}, pen, head);
      break;
    case Glyph::Right:
      forms::arrow(dc, kInk, {cx - s, cy}, {cx + s, cy}, pen, head);
      break;
    case Glyph::Minus:
    case Glyph::Plus: {
      forms::PenGuard p(dc, kInk, pen + 1);
      forms::draw_line(dc, {cx - s, cy}, {cx + s + 1, cy});
      if (kind == Glyph::Plus) forms::draw_line(dc, {cx, cy - s}, {cx, cy + s + 1});
      break;
    }
    case Glyph::Spread:
      forms::arrow(dc, kInk, {cx - 2, cy}, {cx - s - m, cy}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx + 2, cy}, {cx + s + m, cy}, pen, head / 2 + 2);
      break;
    case Glyph::Taller:
      forms::arrow(dc, kInk, {cx, cy - 2}, {cx, cy - s}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy + 2}, {cx, cy + s}, pen, head / 2 + 2);
      break;
    case Glyph::Zoom: {
      const int r = s * 2 / 3;
      {
        forms::PenGuard p(dc, kInk, pen);
        Ellipse(dc, cx - r - 2, cy - r - 2, cx + r - 2, cy + r - 2);
      }
      forms::PenGuard p(dc, kInk, pen + 1);
      forms::draw_line(dc, {cx + r / 2, cy + r / 2}, {cx + s, cy + s});
      break;
    }
  }
}

void fill(HDC dc, forms::Size size, COLORREF colour) {
  win::Brush brush(CreateSolidBrush(colour));
  RECT all{0, 0, size.width, size.height};
  FillRect(dc, &all, brush.get());
}

}  // namespace

win::Bitmap make_glyph(Glyph kind, forms::Size size) {
  return forms::make_glyph_on_ground(size, [&](HDC dc) { draw_glyph(dc, kind, size); });
}

win::Bitmap make_row_icon(Glyph kind, forms::Size size) {
  return forms::make_picture(size, [&](HDC dc) {
    fill(dc, size, kPlate);
    RECT r{0, 0, size.width, size.height};
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    draw_glyph(dc, kind, size);
  });
}

win::Bitmap make_adjustment_background(forms::Size size) {
  return forms::make_picture(size, [&](HDC dc) {
    forms::fill_vertical_gradient(dc, size, RGB(120, 120, 180), RGB(70, 70, 120));
    RECT r{0, 0, size.width, size.height};
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  });
}

}  // namespace versalis
