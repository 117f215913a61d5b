// Exports that draw a bitmap at a point or stretched, paint the screen and
// capture it.
#include <windows.h>

#include "bitmapslots/dibutil/dib_file_win.h"
#include "bitmapslots/texts.h"
#include "bitmapslots/win/capture_win.h"
#include "bitmapslots/win/drawing_win.h"
#include "bitmapslots/win/slots_win.h"
#include "common/win/handles.h"
#include "common/win/message_box.h"
#include "include/Bimara.h"

using bimara::entry;
using bimara::Release;
using bimara::slot_table;

namespace {

// A stretch export: 1 when drawn (the context is then released), else
// "Impossible d'afficher le Bitmap" and 0.
int stretch_export(bool drawn) {
  if (drawn) return 1;
  win::message_box(bimara::texts::kCannotDisplay, bimara::texts::kCaptionError, MB_OK | MB_ICONERROR);
  return 0;
}

// Shared body of the slot stretches: a refused index answers 0 after its message, without drawing
// or releasing the context. An empty slot makes stretch_to show its display message and then
// stretch_export show its own, so two messages appear; the context is released only when the
// picture is drawn.
int stretch_slot(HWND window, HDC dc, unsigned short index, const stretch::Destination& to, DWORD rop) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    return stretch_export(bimara::stretch_to(window, dc, slot_table().bitmap(index), to, rop, Release::release));
  });
}

}  // namespace

extern "C" {

// Answers 1 for any accepted index, even when the slot holds no bitmap and blit_bitmap draws
// nothing.
int WINAPI AfficheBmp(HWND, HDC dc, unsigned short index) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    bimara::blit_bitmap(dc, slot_table().bitmap(index));
    return 1;
  });
}

int WINAPI AfficheBitmp(HWND, HDC dc, HBITMAP bitmap) {
  return entry(0, [&] {
    bimara::blit_bitmap(dc, bitmap);
    return 1;
  });
}

// Unlike the stretches, the context is released whenever the index is accepted, whether or not
// anything was drawn.
int WINAPI AfficheXYBmp(HWND window, HDC dc, unsigned short index, int x, int y) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    bimara::blit_bitmap_at(window, dc, slot_table().bitmap(index), x, y, Release::release);
    return 1;
  });
}

// Draws on a screen context in its own mapping mode; the unsigned 16-bit coordinates cannot be
// negative, and the answer is 1 even without a screen context.
int WINAPI DisplayXY(HBITMAP bitmap, unsigned short x, unsigned short y) {
  return entry(0, [&] {
    win::ScreenDc screen;
    if (screen) bimara::draw_bitmap_at(screen.get(), bitmap, x, y);
    return 1;
  });
}

// Corners given right to left make the destination width negative, so the picture is drawn
// mirrored.
int WINAPI StretchXYBmp(HWND window, HDC dc, unsigned short index, int x1, int y1, int x2, int y2) {
  return stretch_slot(window, dc, index, stretch::destination(x1, y1, x2, y2), SRCCOPY);
}

int WINAPI StretchRectBmp(HWND window, HDC dc, unsigned short index, RECT rect) {
  return stretch_slot(window, dc, index, stretch::destination(rect.left, rect.top, rect.right, rect.bottom), SRCCOPY);
}

int WINAPI StretchBmp(HWND window, HDC dc, unsigned short index) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    return stretch_export(bimara::stretch_to_window(window, dc, slot_table().bitmap(index), Release::release));
  });
}

// Stretches a fixed 100 x 100 area of source onto destination with MERGEPAINT, which ORs the
// inverted source with the destination; the answer is 1 whatever StretchBlt does.
int WINAPI PlaceVerreMultifocaux(HWND, HDC destination, HDC source, int x, int y, int width, int height) {
  return entry(0, [&] {
    SetStretchBltMode(source, COLORONCOLOR);
    StretchBlt(destination, x, y, width, height, source, 0, 0, 100, 100, MERGEPAINT);
    return 1;
  });
}

// Fills the fixed 800 x 600 area from the screen origin in the background colour; answers 1 even
// without a screen context.
int WINAPI EcranBleu(void) {
  return entry(0, [&] {
    win::ScreenDc screen;
    if (screen) bimara::fill_background(screen.get(), {0, 0, 800, 600});
    return 1;
  });
}

// The slot is stored even when the capture is empty, so it stays used until DeletehBmp frees it;
// the answer is the slot index, or kNoFreeSlot after its message.
unsigned int WINAPI CaptureBmp(HWND window) {
  return entry<unsigned int>(slots::kNoFreeSlot, [&]() -> unsigned int {
    const auto index = bimara::take_free_slot();
    if (!index) return slots::kNoFreeSlot;
    slot_table().store(*index, bimara::capture_client_area(window).release());
    return *index;
  });
}

// The caller owns the returned bitmap, which is null for a rectangle that is empty before or after
// clipping to the screen.
HBITMAP WINAPI CaptureBitmap(unsigned short left, unsigned short top, unsigned short right, unsigned short bottom) {
  return entry<HBITMAP>(nullptr, [&] { return bimara::capture_screen_rect({left, top, right, bottom}).release(); });
}

// Saves the fixed 800 x 600 screen area and answers 1 whatever save_bitmap_file reports.
int WINAPI SaveEcranBmp(const char* path) {
  return entry(0, [&] {
    win::Bitmap screen = bimara::capture_screen_rect({0, 0, 800, 600});
    dibutil::save_bitmap_file(screen.get(), path);
    return 1;
  });
}

}  // extern "C"

// Declared outside extern "C", so this export has C++ linkage; the unsigned corners are converted
// to int, and the destination starts one row below y1 and is drawn with MERGEPAINT.
int __stdcall MultifoStretchXYBmp(HWND window, HDC dc, unsigned short index, unsigned int x1, unsigned int y1,
                                  unsigned int x2, unsigned int y2) {
  return stretch_slot(window, dc, index,
                      stretch::destination(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                                           static_cast<int>(y2), true),
                      MERGEPAINT);
}
