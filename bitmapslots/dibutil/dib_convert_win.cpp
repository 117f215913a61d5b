/*
 * Converts between GDI bitmaps and packed DIBs, opening a screen device context for each call.
 * bitmap_object checks the handle; both bitmap_to_dib overloads pass its description to read_dib,
 * which allocates the Dib, fills it with GetDIBits and restores the header. dib_to_bitmap goes
 * back through CreateDIBitmap.
 */
#include "bitmapslots/dibutil/dib_convert_win.h"

#include "common/win/handles.h"

namespace dibutil {

std::optional<BITMAP> bitmap_object(HBITMAP bitmap) {
  BITMAP bm{};
  // The call must fill exactly one BITMAP; another object type or an error returns a different
  // count.
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return std::nullopt;
  return bm;
}

namespace {

std::optional<Dib> read_dib(HBITMAP bitmap, const BITMAP& bm, int bits) {
  auto dib = Dib::create(bm.bmWidth, bm.bmHeight, bits);
  if (!dib) return std::nullopt;
  win::ScreenDc screen;
  if (!screen) return std::nullopt;
  auto* info = reinterpret_cast<BITMAPINFO*>(dib->info());
  // Every one of the bmHeight scan lines must be copied; a partial copy counts as a failure.
  if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(bm.bmHeight), dib->bits(), info, DIB_RGB_COLORS) !=
      bm.bmHeight) {
    return std::nullopt;
  }
  // GetDIBits may rewrite header fields, so the layout is put back.
  dib->restore_header();
  return dib;
}

}  // namespace

std::optional<Dib> bitmap_to_dib(HBITMAP bitmap, int bits) {
  const auto bm = bitmap_object(bitmap);
  if (!bm) return std::nullopt;
  return read_dib(bitmap, *bm, bits);
}

std::optional<Dib> bitmap_to_dib(HBITMAP bitmap) {
  const auto bm = bitmap_object(bitmap);
  if (!bm) return std::nullopt;
  return read_dib(bitmap, *bm, depth_class(bm->bmPlanes * bm->bmBitsPixel));
}

HBITMAP dib_to_bitmap(const Dib& dib) {
  win::ScreenDc screen;
  if (!screen) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.info());
  // One block serves as the header for the sizes and, through info, as the colour table.
  return CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, dib.bits(), info, DIB_RGB_COLORS);
}

}  // namespace dibutil
