// Exports that change a photo: crop, grey, levelling, zoom, eye patches and
// the photo adjustment.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "bitmapslots/rotation.h"
#include "bitmapslots/win/adjust_photo_win.h"
#include "bitmapslots/win/bitmap_ops_win.h"
#include "bitmapslots/win/drawing_win.h"
#include "bitmapslots/win/slots_win.h"
#include "include/Bimara.h"

using bimara::entry;
using bimara::Release;
using bimara::slot_table;

namespace {

struct Corners {
  int left, top, right, bottom;
};

// The four 16-bit values behind the pointers; nullopt when one is missing
// or they enclose nothing (right not past left, or bottom not below top).
std::optional<Corners> read_corners(const unsigned short* left, const unsigned short* top, const unsigned short* right,
                                    const unsigned short* bottom) {
  if (!left || !top || !right || !bottom || *right <= *left || *bottom <= *top) return std::nullopt;
  return Corners{*left, *top, *right, *bottom};
}

// The levelled copy of a bitmap; empty when the points are already level.
win::Bitmap level(HBITMAP bitmap, int x1, int y1, int x2, int y2) {
  const int angle = rotation::level_angle(x1, y1, x2, y2);
  return angle != 0 ? bimara::rotate_bitmap(bitmap, angle) : win::Bitmap();
}

win::Bitmap zoom(HWND window, HDC dc, HBITMAP bitmap, const Corners& c) {
  win::Bitmap crop = bimara::copy_bitmap_rect(bitmap, c.left, c.top, c.right, c.bottom);
  bimara::stretch_to_window(window, dc, crop.get(), Release::release);
  return crop;
}

}  // namespace

extern "C" {

unsigned int WINAPI CropBmp(unsigned short index, const unsigned short* left, const unsigned short* top,
                            const unsigned short* right, const unsigned short* bottom) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index)) return 0;
    const auto c = read_corners(left, top, right, bottom);
    // Nothing to crop to: the slot keeps its bitmap, and is taken like any
    // slot a crop writes.
    if (!c) {
      slot_table().touch(index);
      return index;
    }
    slot_table().store(
        index, bimara::copy_bitmap_rect(slot_table().bitmap(index), c->left, c->top, c->right, c->bottom).release());
    return index;
  });
}

unsigned int WINAPI NiveauGris(unsigned short index) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index)) return 0;
    if (win::Bitmap grey = bimara::grey_bitmap(slot_table().bitmap(index))) {
      slot_table().store(index, grey.release());
    } else {
      slot_table().touch(index);
    }
    return index;
  });
}

unsigned int WINAPI RotationBmp(HWND, HDC dc, unsigned short index, int x1, int y1, int x2, int y2) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index, slots::kLimitWithNext)) return 0;
    const auto next = static_cast<std::uint16_t>(index + 1);
    win::Bitmap levelled = level(slot_table().bitmap(index), x1, y1, x2, y2);
    HBITMAP shown = levelled.get();
    slot_table().store(next, levelled.release());
    bimara::blit_bitmap(dc, shown);
    return next;
  });
}

HBITMAP WINAPI RotationBitmp(HWND, HDC dc, HBITMAP bitmap, int x1, int y1, int x2, int y2) {
  return entry<HBITMAP>(nullptr, [&] {
    win::Bitmap levelled = level(bitmap, x1, y1, x2, y2);
    bimara::blit_bitmap(dc, levelled.get());
    return levelled.release();
  });
}

unsigned int WINAPI ZoomBmp(HWND window, HDC dc, unsigned short index, const unsigned short* left,
                            const unsigned short* top, const unsigned short* right, const unsigned short* bottom) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index, slots::kLimitWithNext)) return 0;
    const auto next = static_cast<std::uint16_t>(index + 1);
    const auto c = read_corners(left, top, right, bottom);
    // Nothing to zoom into: nothing is drawn, the context stays the caller's
    // and the next slot keeps its bitmap, taken like any slot a zoom writes.
    if (!c) {
      slot_table().touch(next);
      return index;
    }
    slot_table().store(next, zoom(window, dc, slot_table().bitmap(index), *c).release());
    return index;
  });
}

HBITMAP WINAPI ZoomBitmp(HWND window, HDC dc, HBITMAP bitmap, const unsigned short* left, const unsigned short* top,
                         const unsigned short* right, const unsigned short* bottom) {
  return entry<HBITMAP>(nullptr, [&]() -> HBITMAP {
    const auto c = read_corners(left, top, right, bottom);
    return c ? zoom(window, dc, bitmap, *c).release() : nullptr;
  });
}

unsigned int WINAPI EcartPupilleBmp(HWND window, HDC dc, unsigned short index, unsigned short x1, unsigned short y1,
                                    unsigned short x2, unsigned short y2, int shift) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index)) return 0;
    HBITMAP photo = slot_table().bitmap(index);
    // A slot holds a bitmap the library made, which a memory DC always
    // takes; the result is the index whether or not the patches moved, and
    // what is shown is the bitmap as it is.
    static_cast<void>(bimara::move_pupil_patches(photo, x1, y1, x2, y2, shift));
    bimara::stretch_to_window(window, dc, photo, Release::release);
    slot_table().touch(index);
    return index;
  });
}

unsigned int WINAPI AjustBmp(HWND window, HDC dc, unsigned short index, unsigned short X0, unsigned short Y0,
                             unsigned short a, unsigned short b, unsigned short x1, unsigned short y1,
                             unsigned short x2, unsigned short y2, int pd, int, int mode, float k) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    if (!bimara::accept_index(index)) return 0;
    auto adjusted =
        bimara::adjust_photo(window, dc, slot_table().bitmap(index), {X0, Y0, a, b, x1, y1, x2, y2, pd, mode, k});
    if (adjusted) slot_table().store(index, adjusted->release());
    return index;
  });
}

HBITMAP WINAPI AjustBitmp(HWND window, HDC dc, HBITMAP bitmap, int X0, int Y0, int a, int b, int x1, int y1, int x2,
                          int y2, int pd, int, int mode, float k) {
  return entry<HBITMAP>(nullptr, [&]() -> HBITMAP {
    auto adjusted = bimara::adjust_photo(window, dc, bitmap, {X0, Y0, a, b, x1, y1, x2, y2, pd, mode, k});
    // Values the arithmetic refuses leave the caller's bitmap as it was.
    if (!adjusted) return bitmap;
    if (bitmap) DeleteObject(bitmap);
    return adjusted->release();
  });
}

}  // extern "C"
