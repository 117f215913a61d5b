// Glyphs drawn at start-up for the glyph buttons: a magenta ground that the
// button shows as transparent (its lower-left pixel names the colour), and
// the filled shapes and arrows the glyphs are made of.
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace forms {

inline constexpr COLORREF kGlyphGround = RGB(255, 0, 255);

// A picture of `size` on the transparent ground, drawn by draw(dc); the
// lower-left pixel stays ground whatever draw() does.
win::Bitmap make_glyph_on_ground(Size size, const std::function<void(HDC)>& draw);

// Shapes filled and outlined in one colour.
void fill_polygon(HDC dc, COLORREF colour, const POINT* points, int count);
void fill_ellipse(HDC dc, COLORREF colour, RECT box);

// A filled arrow head at `tip` pointing along (dx, dy), one of the four
// directions, `len` long.
void arrow_head(HDC dc, COLORREF colour, POINT tip, int dx, int dy, int len);
// An arrow from `from` to `to` along one axis: a line `pen` wide and a head
// `head` long.
void arrow(HDC dc, COLORREF colour, POINT from, POINT to, int pen, int head);

}  // namespace forms
