/*
 * Implements the bitmap operations by reading the bitmap into a 24-bit DIB, working on its rows
 * and building a new bitmap from the result. Rectangle copies and patch moves go through the
 * common copy helpers instead. Each failure, from reading to creating, returns an empty bitmap
 * rather than a partial one.
 */
#include "bitmapslots/win/bitmap_ops_win.h"

#include <cstdint>

#include "bitmapslots/dibutil/dib_block_win.h"
#include "bitmapslots/grey.h"
#include "bitmapslots/pupil_patches.h"
#include "bitmapslots/rotation.h"
#include "common/win/bitmap_copy.h"

namespace bimara {

win::Bitmap copy_bitmap_rect(HBITMAP bitmap, int left, int top, int right, int bottom) {
  return win::copy_bitmap_rect(bitmap, left, top, right, bottom);
}

win::Bitmap rotate_bitmap(HBITMAP bitmap, int tenths) {
  auto source = dibutil::read_dib(bitmap, 24);
  if (!source) return win::Bitmap();
  // The target gets the source's size, which rotation::rotate requires; rotate still refuses sides
  // above kMaxSide.
  auto target = dibutil::Dib::create(source->width(), source->height(), 24);
  if (!target || !rotation::rotate(source->rows24(), target->rows24(), tenths)) return win::Bitmap();
  return dibutil::make_bitmap(*target);
}

win::Bitmap grey_bitmap(HBITMAP bitmap) {
  auto dib = dibutil::read_dib(bitmap, 24);
  if (!dib) return win::Bitmap();
  grey::to_grey(dib->rows24());
  return dibutil::make_bitmap(*dib);
}

bool move_pupil_patches(HBITMAP bitmap, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t shift) {
  if (!bitmap) return false;
  // The second patch is taken from the bitmap as the first move left it.
  for (const patches::Move& m : patches::moves(x1, y1, x2, y2, shift)) {
    win::Bitmap patch =
        copy_bitmap_rect(bitmap, m.from_x, m.from_y, m.from_x + patches::kWidth, m.from_y + patches::kHeight);
    // A failed copy stops at once, leaving any earlier move done.
    if (!patch || !win::copy_block(patch.get(), 0, 0, bitmap, m.to_x, m.to_y, patches::kWidth, patches::kHeight)) {
      return false;
    }
  }
  return true;
}

}  // namespace bimara
