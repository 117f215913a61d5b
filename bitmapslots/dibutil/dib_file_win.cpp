/*
 * Saves GDI bitmaps as BMP files and reads the picture size a BMP file announces. save_bitmap_file
 * reads the bitmap at the display's depth class, builds the bytes with make_bmp_file, reports
 * build errors and hands the bytes to fileio::replace_file. read_dib_file_size reads at most
 * kDimensionsHeadSize bytes and passes them, with the file's size, to bmp_dimensions.
 */
#include "bitmapslots/dibutil/dib_file_win.h"

#include "bitmapslots/dibutil/dib_block_win.h"
#include "bitmapslots/texts.h"
#include "common/file_io.h"
#include "common/win/handles.h"
#include "common/win/message_box.h"

namespace dibutil {

namespace texts = bimara::texts;

int display_depth_class() {
  // Deleted with DeleteDC like a memory context.
  win::MemoryDc display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
  // Without a display context, 24 bits are assumed.
  if (!display) return 24;
  return depth_class(GetDeviceCaps(display.get(), BITSPIXEL) * GetDeviceCaps(display.get(), PLANES));
}

bool save_bitmap_file(HBITMAP bitmap, const char* path) {
  const auto dib = read_dib(bitmap, display_depth_class());
  if (!dib) return false;
  const BmpFile file = make_bmp_file(dib->block().data(), dib->block().size());
  // No memory and a bad format each get their own message first, then also the general one below;
  // short_block gets only the general one.
  if (file.error == SaveError::no_memory) {
    win::message_box(texts::kNoMemoryToSave, texts::kCaptionSaving, MB_OK);
  } else if (file.error == SaveError::bad_format) {
    win::message_box(texts::kBadFormat, texts::kCaptionSaving, MB_OK);
  }
  // A null path fails only after the bitmap has been read and the file built.
  if (file.error != SaveError::none || !path || !fileio::replace_file(path, file.bytes)) {
    MessageBoxA(nullptr, texts::kCouldNotSave, texts::kCaptionSaveDib, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

std::optional<DibSize> read_dib_file_size(const char* path) {
  if (!path) return std::nullopt;
  win::File file(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return std::nullopt;
  std::uint8_t head[kDimensionsHeadSize];
  DWORD got = 0;
  // ReadFile may return fewer bytes than asked for, so reading repeats until the head is full or
  // the file ends.
  while (got < sizeof head) {
    DWORD n = 0;
    if (!ReadFile(file.get(), head + got, static_cast<DWORD>(sizeof head - got), &n, nullptr)) return std::nullopt;
    // At end of file, the shorter head goes on to bmp_dimensions, which reads only as far as it
    // reaches.
    if (n == 0) break;
    got += n;
  }
  return bmp_dimensions(head, got, static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace dibutil
