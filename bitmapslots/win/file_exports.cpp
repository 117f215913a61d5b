// Exports of the slot table and BMP files.
#include <windows.h>

#include "bitmapslots/dibutil/dib_file_win.h"
#include "bitmapslots/texts.h"
#include "bitmapslots/win/slots_win.h"
#include "common/win/handles.h"
#include "common/win/message_box.h"
#include "include/Bimara.h"

using bimara::entry;
using bimara::slot_table;

namespace {

// A device-dependent bitmap of a BMP file, or empty after the message
// "Echec LoadImage".
win::Bitmap load_bitmap_file(const char* path) {
  // A null path fails like a missing file, with the same message, without calling LoadImageA.
  win::Bitmap bitmap(path ? static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))
                          : nullptr);
  if (!bitmap) win::message_box(bimara::texts::kLoadFailed, bimara::texts::kCaptionClassBitmap, MB_OK);
  return bitmap;
}

}  // namespace

extern "C" {

// The first argument is ignored; the answer is the slot index, or kNoFreeSlot after its message.
unsigned int WINAPI LoadBmp(unsigned int, const char* path) {
  return entry<unsigned int>(slots::kNoFreeSlot, [&]() -> unsigned int {
    const auto index = bimara::take_free_slot();
    if (!index) return slots::kNoFreeSlot;
    // The slot is taken even when the file cannot be loaded.
    slot_table().store(*index, load_bitmap_file(path).release());
    return *index;
  });
}

// The same load without a slot: the caller owns the bitmap, which is null on failure.
HBITMAP WINAPI LoadBitmp(unsigned int, const char* path) {
  return entry<HBITMAP>(nullptr, [&] { return load_bitmap_file(path).release(); });
}

int WINAPI SaveBmp(const char* path, unsigned short index) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    // An empty slot reaches save_bitmap_file as a null bitmap; the export answers with its result.
    return dibutil::save_bitmap_file(slot_table().bitmap(index), path) ? 1 : 0;
  });
}

int WINAPI SaveBitmp(HBITMAP bitmap, const char* path) {
  return entry(0, [&] { return dibutil::save_bitmap_file(bitmap, path) ? 1 : 0; });
}

// Reads only the file's size; 0 for a file whose size cannot be read.
unsigned int WINAPI HauteurBmp(const char* path) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    const auto size = dibutil::read_dib_file_size(path);
    return size ? size->height : 0;
  });
}

unsigned int WINAPI LargeurBmp(const char* path) {
  return entry<unsigned int>(0, [&]() -> unsigned int {
    const auto size = dibutil::read_dib_file_size(path);
    return size ? size->width : 0;
  });
}

// Answers 1 only when the slot held a bitmap, yet the slot is freed in both cases.
int WINAPI DeletehBmp(unsigned short index) {
  return entry(0, [&] {
    if (!bimara::accept_index(index)) return 0;
    return slot_table().release(index) ? 1 : 0;
  });
}

}  // extern "C"
