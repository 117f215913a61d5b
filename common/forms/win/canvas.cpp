/*
 * Implements memory-DC canvases, pictures painted through a callback, bitmap copies and sizes, and
 * a pen guard. make_picture creates a screen-compatible bitmap, selects it into a BitmapCanvas and
 * hands the DC to the painter. picture_part and copy_picture are built on make_picture.
 */
#include "common/forms/win/canvas.h"

namespace forms {

BitmapCanvas::BitmapCanvas(HBITMAP bitmap)
    : dc_(CreateCompatibleDC(nullptr)), select_(dc_.get(), bitmap), ok_(dc_ && bitmap) {}

win::Bitmap make_picture(Size size, const std::function<void(HDC)>& paint) {
  win::ScreenDc screen;
  win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), size.width, size.height));
  if (!bitmap) return bitmap;
  BitmapCanvas canvas(bitmap.get());
  // A bitmap that could not be selected is dropped, so the caller gets an empty result.
  if (!canvas) return win::Bitmap();
  paint(canvas.dc());
  return bitmap;
}

win::Bitmap picture_part(HBITMAP picture, Rect part) {
  // The lambda runs inside make_picture, so capturing by reference is enough.
  return make_picture({part.width, part.height}, [&](HDC dc) {
    BitmapCanvas source(picture);
    if (source) BitBlt(dc, 0, 0, part.width, part.height, source.dc(), part.left, part.top, SRCCOPY);
  });
}

win::Bitmap copy_picture(HBITMAP picture) {
  const Size size = bitmap_size(picture);
  if (size.width <= 0 || size.height <= 0) return win::Bitmap();
  return picture_part(picture, {0, 0, size.width, size.height});
}

Size bitmap_size(HBITMAP bitmap) {
  BITMAP bm{};
  // GetObjectA returns the number of bytes written; anything short of a full BITMAP means no
  // bitmap, and 0 x 0 is returned.
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return {};
  return {bm.bmWidth, bm.bmHeight};
}

PenGuard::PenGuard(HDC dc, COLORREF colour, int width, bool hollow_brush)
    : pen_(CreatePen(PS_SOLID, width, colour)),
      select_pen_(dc, pen_.get()),
      select_brush_(dc, hollow_brush ? GetStockObject(HOLLOW_BRUSH) : nullptr) {}

void draw_line(HDC dc, Point from, Point to) {
  // LineTo stops short of `to` and leaves the current position there.
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace forms
