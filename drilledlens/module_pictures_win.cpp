#include "drilledlens/module_pictures_win.h"

#include <algorithm>

#include "common/forms/win/canvas.h"
#include "common/forms/win/glyph_drawing.h"
#include "common/forms/win/picture_file.h"

namespace rudevi {
namespace {

constexpr COLORREF kInk = RGB(24, 40, 110);
constexpr COLORREF kGreen = RGB(0, 140, 0);
constexpr COLORREF kRed = RGB(200, 0, 0);

void frame(HDC dc, COLORREF colour, RECT r, int pen) {
  forms::PenGuard p(dc, colour, pen);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

void draw_glyph(HDC dc, Glyph kind, forms::Size size) {
  const int w = size.width, h = size.height;
  const int m = std::max(2, std::min(w, h) / 8);  // margin
  const int cx = w / 2, cy = h / 2;
  const int pen = std::max(2, std::min(w, h) / 10);
  const int head = std::max(4, std::min(w, h) / 4);
  switch (kind) {
    case Glyph::Confirm: {
      forms::PenGuard p(dc, kGreen, pen + 2);
      forms::draw_line(dc, {m, cy}, {cx - m / 2, h - 2 * m});
      forms::draw_line(dc, {cx - m / 2, h - 2 * m}, {w - m, m});
      break;
    }
    case Glyph::Back: {
      forms::arrow(dc, kInk, {w - m, cy}, {m, cy}, pen + 1, head);
      break;
    }
    case Glyph::Quit: {
      forms::PenGuard p(dc, kRed, pen + 2);
      const int s = std::min(w, h) / 2 - m;
      forms::draw_line(dc, {cx - s, cy - s}, {cx + s, cy + s});
      forms::draw_line(dc, {cx + s, cy - s}, {cx - s, cy + s});
      break;
    }
    case Glyph::Clear: {
      frame(dc, kInk, {m, m + h / 8, w - m, h - m - h / 8}, pen);
      forms::PenGuard p(dc, kRed, pen);
      forms::draw_line(dc, {m + pen, m + h / 8 + pen}, {w - m - pen, h - m - h / 8 - pen});
      break;
    }
    case Glyph::Left:
      forms::arrow(dc, kInk, {w - m, cy}, {m, cy}, pen, head);
      break;
    case Glyph::Right:
      forms::arrow(dc, kInk, {m, cy}, {w - m, cy}, pen, head);
      break;
    case Glyph::Up:
      forms::arrow(dc, kInk, {cx, h - m}, {cx, m}, pen, head);
      break;
    case Glyph::Down:
      forms::arrow(dc, kInk, {cx, m}, {cx, h - m}, pen, head);
      break;
    case Glyph::Plus:
    case Glyph::Minus: {
      const int s = std::min(w, h) / 2 - m;
      forms::PenGuard p(dc, kInk, pen + 1);
      forms::draw_line(dc, {cx - s, cy}, {cx + s, cy});
      if (kind == Glyph::Plus) forms::draw_line(dc, {cx, cy - s}, {cx, cy + s});
      break;
    }
    case Glyph::Brands: {
      for (int i = 2; i >= 0; --i) {
        const int o = i * m;
        RECT card{m + o, m + o, w - 3 * m + o, h - 3 * m + o};
        win::Brush white(CreateSolidBrush(RGB(250, 250, 250)));
        FillRect(dc, &card, white.get());
        frame(dc, kInk, card, 2);
      }
      break;
    }
    case Glyph::Adjust: {
      const int s = std::min(w, h) / 2 - m;
      forms::arrow(dc, kInk, {cx, cy}, {cx, cy - s}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx, cy + s}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx - s, cy}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy}, {cx + s, cy}, pen, head / 2 + 2);
      break;
    }
    case Glyph::Reset: {
      const int s = std::min(w, h) / 2 - m;
      forms::PenGuard p(dc, kInk, pen);
      Ellipse(dc, cx - s, cy - s, cx + s, cy + s);
      break;
    }
    case Glyph::Photo:
    case Glyph::Compare: {
      const int n = kind == Glyph::Photo ? 1 : 2;
      const int each = (w - 2 * m) / n;
      for (int i = 0; i < n; ++i) {
        RECT r{m + i * each + 1, m + h / 6, m + (i + 1) * each - 1, h - m - h / 6};
        win::Brush sky(CreateSolidBrush(RGB(170, 200, 240)));
        FillRect(dc, &r, sky.get());
        frame(dc, kInk, r, 2);
      }
      break;
    }
    case Glyph::Spread:
      forms::arrow(dc, kInk, {cx - 2, cy}, {m, cy}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx + 2, cy}, {w - m, cy}, pen, head / 2 + 2);
      break;
    case Glyph::Taller:
      forms::arrow(dc, kInk, {cx, cy - 2}, {cx, m}, pen, head / 2 + 2);
      forms::arrow(dc, kInk, {cx, cy + 2}, {cx, h - m}, pen, head / 2 + 2);
      break;
    case Glyph::Zoom: {
      const int s = std::min(w, h) / 3;
      forms::PenGuard p(dc, kInk, pen);
      Ellipse(dc, cx - s, cy - s - 2, cx + s / 2, cy + s / 2 - 2);
      forms::draw_line(dc, {cx + s / 2 - 2, cy + s / 2 - 4}, {cx + s, cy + s});
      break;
    }
  }
}

}  // namespace

win::Bitmap make_glyph(Glyph kind, forms::Size size) {
  return forms::make_glyph_on_ground(size, [&](HDC dc) { draw_glyph(dc, kind, size); });
}

win::Bitmap make_glyph_picture(Glyph kind, forms::Size size) {
  return forms::make_picture(size, [&](HDC dc) {
    RECT all{0, 0, size.width, size.height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    draw_glyph(dc, kind, size);
  });
}

win::Bitmap load_glyph(const std::string& path, Glyph fallback, forms::Size size) {
  if (win::Bitmap file = forms::load_bmp_file(path)) return file;
  return make_glyph(fallback, size);
}

}  // namespace rudevi
