#include "bitmapslots/win/bitmap_ops_win.h"

#include <cstdint>

#include "bitmapslots/dibutil/dib_block_win.h"
#include "bitmapslots/grey.h"
#include "bitmapslots/pupil_patches.h"
#include "bitmapslots/rotation.h"
#include "common/win/bitmap_dib.h"

namespace bimara {
namespace {

// Copies a width x height block from one bitmap to another through two
// memory contexts.
bool copy_block(HBITMAP from, int from_x, int from_y, HBITMAP to, int to_x, int to_y, int width, int height) {
  win::MemoryDc source(CreateCompatibleDC(nullptr));
  win::MemoryDc target(CreateCompatibleDC(nullptr));
  if (!source || !target) return false;
  win::SelectGuard select_source(source.get(), from);
  win::SelectGuard select_target(target.get(), to);
  return BitBlt(target.get(), to_x, to_y, width, height, source.get(), from_x, from_y, SRCCOPY) != 0;
}

}  // namespace

win::Bitmap copy_bitmap_rect(HBITMAP bitmap, int left, int top, int right, int bottom) {
  const auto bm = win::describe_bitmap(bitmap);
  if (!bm) return win::Bitmap();
  const std::int64_t width = std::int64_t{right} - left, height = std::int64_t{bottom} - top;
  // CreateBitmap would answer an empty size with a shared 1 x 1 stock bitmap.
  if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return win::Bitmap();
  win::Bitmap copy(
      CreateBitmap(static_cast<int>(width), static_cast<int>(height), bm->bmPlanes, bm->bmBitsPixel, nullptr));
  if (!copy) return copy;
  if (!copy_block(bitmap, left, top, copy.get(), 0, 0, static_cast<int>(width), static_cast<int>(height))) {
    return win::Bitmap();
  }
  return copy;
}

win::Bitmap rotate_bitmap(HBITMAP bitmap, int tenths) {
  auto source = dibutil::read_dib(bitmap, 24);
  if (!source) return win::Bitmap();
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

void move_pupil_patches(HBITMAP bitmap, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t shift) {
  if (!bitmap) return;
  // The second patch is taken from the bitmap as the first move left it.
  for (const patches::Move& m : patches::moves(x1, y1, x2, y2, shift)) {
    win::Bitmap patch =
        copy_bitmap_rect(bitmap, m.from_x, m.from_y, m.from_x + patches::kWidth, m.from_y + patches::kHeight);
    if (patch) copy_block(patch.get(), 0, 0, bitmap, m.to_x, m.to_y, patches::kWidth, patches::kHeight);
  }
}

}  // namespace bimara
