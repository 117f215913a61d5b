// Glyphs drawn at start-up for the glyph buttons: a magenta ground that the
// button shows as transparent (its lower-left pixel names the colour), the
// filled shapes and arrows the glyphs are made of, and the glyphs that the
// dialogs share (ticks, arrows, the pad's signs).
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace forms {

inline constexpr COLORREF kGlyphGround = RGB(255, 0, 255);
// The dark blue of arrows and outlines.
inline constexpr COLORREF kGlyphInk = RGB(24, 40, 110);

// A picture of `size` on the transparent ground, drawn by draw(dc); the
// lower-left pixel stays ground whatever draw() does.
win::Bitmap make_glyph_on_ground(Size size, const std::function<void(HDC)>& draw);

// A line `width` wide in one colour.
void stroke(HDC dc, COLORREF colour, int width, Point from, Point to);

// Shapes filled and outlined in one colour.
void fill_polygon(HDC dc, COLORREF colour, const POINT* points, int count);
void fill_ellipse(HDC dc, COLORREF colour, RECT box);

// A filled arrow head at `tip` pointing along (dx, dy), one of the four
// directions, `len` long.
void arrow_head(HDC dc, COLORREF colour, POINT tip, int dx, int dy, int len);
// An arrow from `from` to `to` along one axis: a line `pen` wide and a head
// `head` long.
void arrow(HDC dc, COLORREF colour, POINT from, POINT to, int pen, int head);

// An outlined rectangle, its border `pen` wide, its inside left as it is.
void frame_rect(HDC dc, COLORREF colour, RECT r, int pen);

enum class Glyph {
  Confirm,  // a tick
  Back,     // a thick arrow to the left: back to the previous page
  Quit,     // a cross
  Clear,    // a crossed-out box
  Left,
  Right,
  Up,
  Down,
  Plus,
  Minus,
  Brands,   // a stack of cards: back to the brands
  Tools,    // four arrows from the centre: the adjustment pad
  Reset,    // a circle
  Photo,    // a framed picture
  Compare,  // two framed pictures
  Spread,   // two arrows apart: the width
  Taller,   // two arrows up and down: the height
  Zoom,     // a magnifier: the size
};

// How a set of glyphs sits in its pictures. The margin, the line width and
// the arrow heads follow the picture's shorter side; the glyph is drawn
// inside the margin, over the whole picture (glyphs that stretch with wide
// buttons) or in the centred square (glyphs of the same shape whatever the
// picture, with a flatter tick and the spread arrows out to its sides).
struct GlyphProportions {
  int margin_divisor = 8;  // margin: shorter side / margin_divisor...
  int min_margin = 2;      // ...at least this
  int pen_divisor = 10;    // line width: shorter side / pen_divisor, at least 2
  int min_head = 4;        // arrow heads: a quarter of the shorter side, at least this
  bool square = false;     // in the centred square rather than over the whole picture
};

// Draws the glyph over a picture of `size` (the ground is the caller's).
void draw_glyph(HDC dc, Glyph kind, Size size, const GlyphProportions& proportions);
// The glyph on the transparent ground, for a button.
win::Bitmap make_glyph(Glyph kind, Size size, const GlyphProportions& proportions);
// The glyph on a plate of one colour, nothing transparent (an image's
// picture), inside `edge` (DrawEdge's kind of edge; 0 for none).
win::Bitmap make_glyph_picture(Glyph kind, Size size, const GlyphProportions& proportions, COLORREF plate,
                               UINT edge = 0);

}  // namespace forms
