/*
 * Reads GDI bitmaps into library DIB blocks through the common DIB layer, and turns blocks back
 * into bitmaps. Both read_dib overloads describe the bitmap first and then share read_at, which
 * allocates the block, fills it and rewrites its header.
 */
#include "bitmapslots/dibutil/dib_block_win.h"

#include "common/win/bitmap_dib.h"

namespace dibutil {
namespace {

std::optional<Dib> read_at(HBITMAP bitmap, const BITMAP& bm, int bits) {
  auto dib = Dib::create(bm.bmWidth, bm.bmHeight, bits);
  // The short-circuit skips the read when create fails.
  if (!dib || !win::read_dib_rows(bitmap, reinterpret_cast<BITMAPINFO*>(dib->info()), dib->bits())) {
    return std::nullopt;
  }
  dib->restore_header();
  return dib;
}

}  // namespace

std::optional<Dib> read_dib(HBITMAP bitmap, int bits) {
  const auto bm = win::describe_bitmap(bitmap);
  if (!bm) return std::nullopt;
  return read_at(bitmap, *bm, bits);
}

std::optional<Dib> read_dib(HBITMAP bitmap) {
  const auto bm = win::describe_bitmap(bitmap);
  if (!bm) return std::nullopt;
  // For example, 1 plane at 16 bits reads at 24.
  return read_at(bitmap, *bm, depth_class(bm->bmPlanes * bm->bmBitsPixel));
}

win::Bitmap make_bitmap(const Dib& dib) {
  return win::make_bitmap(reinterpret_cast<const BITMAPINFO*>(dib.info()), dib.bits());
}

}  // namespace dibutil
