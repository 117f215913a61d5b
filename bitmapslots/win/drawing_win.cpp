/*
 * Draws bitmaps in two ways. One selects the bitmap into a memory context compatible with the
 * target and blits it at its own size; the other reads it into a packed DIB and stretches that
 * with StretchDIBits. The select guard restores the memory context before that context is deleted.
 * Only the routines that take a window invalidate it and may release the caller's context, and
 * they do so after drawing.
 */
#include "bitmapslots/win/drawing_win.h"

#include "bitmapslots/background.h"
#include "bitmapslots/dibutil/dib_block_win.h"
#include "bitmapslots/texts.h"
#include "bitmapslots/wrap32.h"
#include "common/win/bitmap_dib.h"
#include "common/win/message_box.h"

namespace bimara {

void blit_bitmap(HDC target, HBITMAP bitmap) {
  const auto bm = win::describe_bitmap(bitmap);
  if (!bm) return;
  win::MemoryDc memory(CreateCompatibleDC(target));
  if (!memory) return;
  win::SelectGuard select(memory.get(), bitmap);
  BitBlt(target, 0, 0, bm->bmWidth, bm->bmHeight, memory.get(), 0, 0, SRCCOPY);
}

void draw_bitmap_at(HDC target, HBITMAP bitmap, int x, int y) {
  const auto bm = win::describe_bitmap(bitmap);
  if (!bm) return;
  win::MemoryDc memory(CreateCompatibleDC(target));
  if (!memory) return;
  win::SelectGuard select(memory.get(), bitmap);
  // The memory context takes the target's mapping mode, so its origin converts to logical units
  // the same way as the target's size.
  SetMapMode(memory.get(), GetMapMode(target));
  // The bitmap's size is in device units; the copy takes logical ones.
  POINT size{bm->bmWidth, bm->bmHeight};
  DPtoLP(target, &size, 1);
  POINT origin{0, 0};
  DPtoLP(memory.get(), &origin, 1);
  BitBlt(target, x, y, size.x, size.y, memory.get(), origin.x, origin.y, SRCCOPY);
}

void blit_bitmap_at(HWND window, HDC target, HBITMAP bitmap, int x, int y, Release release) {
  draw_bitmap_at(target, bitmap, x, y);
  InvalidateRect(window, nullptr, TRUE);
  // The context is released even when draw_bitmap_at drew nothing.
  if (release == Release::release) ReleaseDC(window, target);
}

bool stretch_to(HWND window, HDC target, HBITMAP bitmap, const stretch::Destination& to, DWORD rop, Release release) {
  const auto dib = dibutil::read_dib(bitmap);
  if (!dib) {
    win::message_box(texts::kNoMemoryToDisplay, texts::kCaptionDisplay, MB_OK);
    return false;
  }
  SetStretchBltMode(target, COLORONCOLOR);
  // The source size is the DIB's width and height cut to 16 bits, matching how the destination
  // size is formed.
  StretchDIBits(target, to.x, to.y, to.width, to.height, 0, 0, wrap32::low16(dib->width()),
                wrap32::low16(dib->height()), dib->bits(), reinterpret_cast<const BITMAPINFO*>(dib->info()),
                DIB_RGB_COLORS, rop);
  InvalidateRect(window, nullptr, TRUE);
  if (release == Release::release) ReleaseDC(window, target);
  return true;
}

bool stretch_to_window(HWND window, HDC target, HBITMAP bitmap, Release release) {
  RECT outer{};
  // The outer rectangle includes the border and caption, so the stretched picture is larger than
  // the client area it lands in.
  GetWindowRect(window, &outer);
  return stretch_to(
      window, target, bitmap,
      stretch::destination(0, 0, wrap32::sub(outer.right, outer.left), wrap32::sub(outer.bottom, outer.top)), SRCCOPY,
      release);
}

void fill_background(HDC target, const RECT& area) {
  win::Brush brush(CreateSolidBrush(RGB(kBackgroundRed, kBackgroundGreen, kBackgroundBlue)));
  if (brush) FillRect(target, &area, brush.get());
}

}  // namespace bimara
