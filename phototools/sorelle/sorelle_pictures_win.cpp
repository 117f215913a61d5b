/*
 * Draws the button glyphs with GDI into square bitmaps through make_glyph_on_ground, each as a
 * lambda that gets the device context. Sides are 24 for the brush buttons, 32 for undo and reset,
 * 56 for tint and exit, 48 for back and 20 for the colour swatch. PenGuard scopes are kept tight
 * so that each pen outlines only the shapes meant for it.
 */
#include "phototools/sorelle/sorelle_pictures_win.h"

#include <windows.h>

#include <functional>

#include "common/forms/win/canvas.h"
#include "common/forms/win/glyph_drawing.h"

namespace sorelle {
namespace {

constexpr COLORREF kInk = RGB(20, 20, 20);
constexpr COLORREF kBlue = RGB(0, 64, 160);

// Squares only: the one side gives both width and height.
win::Bitmap glyph(int side, const std::function<void(HDC)>& draw) {
  return forms::make_glyph_on_ground({side, side}, draw);
}

}  // namespace

win::Bitmap make_shrink_glyph() {
  return glyph(24, [](HDC dc) {
    forms::fill_ellipse(dc, kInk, {2, 8, 10, 16});
    // The pen is selected after the disc is filled, so only the minus is drawn in blue, 3 px wide.
    forms::PenGuard pen(dc, kBlue, 3);
    forms::draw_line(dc, {13, 12}, {23, 12});
  });
}

win::Bitmap make_grow_glyph() {
  return glyph(24, [](HDC dc) {
    forms::fill_ellipse(dc, kInk, {0, 4, 16, 20});
    forms::PenGuard pen(dc, kBlue, 3);
    forms::draw_line(dc, {17, 12}, {24, 12});
    // The vertical stroke crosses the horizontal one at x 20, which makes the plus.
    forms::draw_line(dc, {20, 8}, {20, 17});
  });
}

win::Bitmap make_undo_glyph() {
  return glyph(32, [](HDC dc) {
    {
      // Half a circle from the right round the top to the left...
      forms::PenGuard pen(dc, kBlue, 4);
      // GDI arcs run counter-clockwise from the start radial (28,17) to the end radial (6,17),
      // both at the box's middle height, so this draws the upper half of the circle.
      Arc(dc, 6, 6, 28, 28, 28, 17, 6, 17);
    }
    // ...ending in an arrow head that points down: back one step.
    const POINT head[] = {{0, 15}, {12, 15}, {6, 24}};
    forms::fill_polygon(dc, kBlue, head, 3);
  });
}

win::Bitmap make_reset_glyph() {
  return glyph(32, [](HDC dc) {
    // An eye: its outline, the iris and the pupil, no paint.
    {
      forms::PenGuard pen(dc, kInk, 2);
      // The upper lid is the top half of a circle centred at (16,21), and the lower lid is the
      // bottom half of one centred at (16,11). Their overlap is the almond outline from y 6 to y
      // 26.
      Arc(dc, 1, 6, 31, 36, 31, 21, 1, 21);
      Arc(dc, 1, -4, 31, 26, 1, 11, 31, 11);
    }
    // The iris and then the pupil inside it, both centred at (16,15).
    forms::fill_ellipse(dc, RGB(70, 130, 70), {10, 9, 22, 21});
    forms::fill_ellipse(dc, kInk, {13, 12, 19, 18});
  });
}

win::Bitmap make_tint_glyph() {
  return glyph(56, [](HDC dc) {
    forms::fill_ellipse(dc, RGB(90, 60, 140), {3, 16, 25, 38});
    forms::fill_ellipse(dc, RGB(90, 60, 140), {31, 16, 53, 38});
    forms::PenGuard pen(dc, kInk, 3);
    // Redraws the two lens boxes with the 3 px ink pen to give the filled lenses their rims.
    Ellipse(dc, 3, 16, 25, 38);
    Ellipse(dc, 31, 16, 53, 38);
    // The bridge between the lenses, from x 23 to x 33: the upper half of a circle centred at
    // (28,25).
    Arc(dc, 23, 20, 33, 30, 33, 25, 23, 25);
  });
}

win::Bitmap make_exit_glyph() {
  return glyph(56, [](HDC dc) {
    {
      forms::PenGuard frame(dc, kInk, 3);
      // The frame's pen goes with this block, so the door is filled over the frame without that
      // outline.
      Rectangle(dc, 8, 6, 32, 50);
    }
    const POINT door[] = {{10, 8}, {24, 13}, {24, 52}, {10, 48}};
    forms::fill_polygon(dc, RGB(150, 90, 40), door, 4);
    forms::PenGuard arrow(dc, RGB(200, 0, 0), 4);
    forms::draw_line(dc, {30, 28}, {50, 28});
    // The head's tip at x 54 carries on the shaft that ends at x 50.
    const POINT head[] = {{54, 28}, {44, 20}, {44, 36}};
    forms::fill_polygon(dc, RGB(200, 0, 0), head, 3);
  });
}

win::Bitmap make_back_glyph() {
  return glyph(48, [](HDC dc) {
    const POINT head[] = {{4, 24}, {20, 10}, {20, 38}};
    forms::fill_polygon(dc, kBlue, head, 3);
    // The shaft starts at x 18, inside the head's base at x 20, so shaft and head join without a
    // gap.
    forms::PenGuard pen(dc, kBlue, 8);
    forms::draw_line(dc, {18, 24}, {44, 24});
  });
}

win::Bitmap make_colour_glyph() {
  return glyph(20, [](HDC dc) {
    // Three overlapping discs (red, green, blue) fill the 20 px square.
    forms::fill_ellipse(dc, RGB(220, 0, 0), {1, 1, 11, 11});
    forms::fill_ellipse(dc, RGB(0, 170, 0), {9, 1, 19, 11});
    forms::fill_ellipse(dc, RGB(0, 0, 220), {5, 8, 15, 18});
  });
}

}  // namespace sorelle
