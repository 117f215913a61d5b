// Drawing into bitmaps and on windows: a bitmap selected into a memory DC
// for the canvas's lifetime, pictures painted once at start-up, and the
// pen shapes the forms draw with.
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace forms {

// A memory DC with the bitmap selected until the canvas goes; the caller
// keeps the bitmap.
class BitmapCanvas {
 public:
  explicit BitmapCanvas(HBITMAP bitmap);
  BitmapCanvas(const BitmapCanvas&) = delete;
  BitmapCanvas& operator=(const BitmapCanvas&) = delete;
  HDC dc() const { return dc_.get(); }
  explicit operator bool() const { return ok_; }

 private:
  win::MemoryDc dc_;
  win::SelectGuard select_;
  bool ok_;
};

// A new screen-compatible bitmap of the size, filled by paint(dc).
win::Bitmap make_picture(Size size, const std::function<void(HDC)>& paint);

// A new picture of part's size holding the pixels of `picture` from part's
// top-left corner on (what lies outside the picture is left as made).
win::Bitmap picture_part(HBITMAP picture, Rect part);
// A new picture holding all of `picture`; empty for none or an empty one.
win::Bitmap copy_picture(HBITMAP picture);

// Width and height of a bitmap; 0 x 0 for none.
Size bitmap_size(HBITMAP bitmap);

// A solid pen selected into the DC while the guard lives, with a hollow
// brush so that shapes are outlines.
class PenGuard {
 public:
  PenGuard(HDC dc, COLORREF colour, int width = 1, bool hollow_brush = true);
  PenGuard(const PenGuard&) = delete;
  PenGuard& operator=(const PenGuard&) = delete;

 private:
  win::Pen pen_;
  win::SelectGuard select_pen_;
  win::SelectGuard select_brush_;
};

// A line from `from` towards `to`, the end point itself not drawn.
void draw_line(HDC dc, Point from, Point to);

}  // namespace forms
