/*
 * Converts between dib::PackedDib pictures and screen-compatible GDI bitmaps. Both directions use
 * one 24-bit BITMAPINFO from info_for, whose positive height makes GDI treat the rows as
 * bottom-up, so the two calls agree on pixel layout. make_bitmap returns an empty bitmap, and
 * read_bitmap returns nullopt, on any GDI failure rather than a partial picture.
 */
#include "tests/winharness/bitmaps.h"

namespace harness {
namespace {

BITMAPINFO info_for(int width, int height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

}  // namespace

win::Bitmap make_bitmap(const dib::PackedDib& picture) {
  win::ScreenDc screen;
  win::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), picture.width(), picture.height()));
  if (!bitmap) return bitmap;
  BITMAPINFO bi = info_for(picture.width(), picture.height());
  // SetDIBits returns the number of scan lines copied. Anything short of the full height drops the
  // bitmap, so the caller gets an empty one.
  if (SetDIBits(screen.get(), bitmap.get(), 0, picture.height(), picture.pixels(), &bi, DIB_RGB_COLORS) !=
      picture.height()) {
    bitmap.reset();
  }
  return bitmap;
}

std::optional<dib::PackedDib> read_bitmap(HBITMAP bitmap) {
  const SIZE size = bitmap_size(bitmap);
  auto picture = dib::PackedDib::create(size.cx, size.cy);
  if (!picture) return std::nullopt;
  win::ScreenDc screen;
  BITMAPINFO bi = info_for(size.cx, size.cy);
  // Fails unless every row was read, so a partial copy is never returned.
  if (GetDIBits(screen.get(), bitmap, 0, size.cy, picture->pixels(), &bi, DIB_RGB_COLORS) != size.cy) {
    return std::nullopt;
  }
  return picture;
}

SIZE bitmap_size(HBITMAP bitmap) {
  BITMAP bm{};
  // GetObject writes a full BITMAP only for a bitmap handle, so any other byte count is treated as
  // no bitmap.
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != sizeof bm) return {0, 0};
  return {bm.bmWidth, bm.bmHeight};
}

bool is_bitmap(HBITMAP bitmap) { return bitmap && GetObjectType(bitmap) == OBJ_BITMAP; }

}  // namespace harness
