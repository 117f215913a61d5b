#include "bitmapslots/win/bitmap_ops_win.h"

#include <cstdint>

#include "bitmapslots/dibutil/dib_convert_win.h"
#include "bitmapslots/grey.h"
#include "bitmapslots/pupil_patches.h"
#include "bitmapslots/rotation.h"
#include "common/win/handles.h"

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

HBITMAP copy_bitmap_rect(HBITMAP bitmap, int left, int top, int right, int bottom) {
  const auto bm = dibutil::bitmap_object(bitmap);
  if (!bm) return nullptr;
  const std::int64_t width = std::int64_t{right} - left, height = std::int64_t{bottom} - top;
  // CreateBitmap would answer an empty size with a shared 1 x 1 stock bitmap.
  if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return nullptr;
  win::Bitmap copy(CreateBitmap(static_cast<int>(width), static_cast<int>(height), bm->bmPlanes, bm->bmBitsPixel,
                                nullptr));
  if (!copy) return nullptr;
  if (!copy_block(bitmap, left, top, copy.get(), 0, 0, static_cast<int>(width), static_cast<int>(height))) {
    return nullptr;
  }
  return copy.release();
}

HBITMAP rotate_bitmap(HBITMAP bitmap, int tenths) {
  auto source = dibutil::bitmap_to_dib(bitmap, 24);
  if (!source) return nullptr;
  auto target = dibutil::Dib::create(source->width(), source->height(), 24);
  if (!target || !rotation::rotate(source->rows24(), target->rows24(), tenths)) return nullptr;
  return dibutil::dib_to_bitmap(*target);
}

HBITMAP grey_bitmap(HBITMAP bitmap) {
  auto dib = dibutil::bitmap_to_dib(bitmap, 24);
  if (!dib) return nullptr;
  grey::to_grey(dib->rows24());
  return dibutil::dib_to_bitmap(*dib);
}

void move_pupil_patches(HBITMAP bitmap, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t shift) {
  if (!bitmap) return;
  // The second patch is taken from the bitmap as the first move left it.
  for (const patches::Move& m : patches::moves(x1, y1, x2, y2, shift)) {
    win::Bitmap patch(copy_bitmap_rect(bitmap, m.from_x, m.from_y, m.from_x + patches::kWidth,
                                       m.from_y + patches::kHeight));
    if (patch) copy_block(patch.get(), 0, 0, bitmap, m.to_x, m.to_y, patches::kWidth, patches::kHeight);
  }
}

}  // namespace bimara
