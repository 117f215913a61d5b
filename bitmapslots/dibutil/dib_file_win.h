// BMP files of GDI bitmaps: saving at the display's depth, and reading the
// picture size a file announces.
#pragma once

#include <windows.h>

#include <optional>

#include "bitmapslots/dibutil/dib_file.h"

namespace dibutil {

// Bits per pixel of the display (bits x planes) reduced to 1, 4, 8 or 24.
int display_depth_class();

// Writes the bitmap as a BMP file at the display's depth class, replacing
// the file only once the whole new one is written. Nothing is written for a
// bitmap that cannot be read; a failure to write shows the library's
// messages. True when the file was written.
bool save_bitmap_file(HBITMAP bitmap, const char* path);

// The picture size announced by a BMP file, checked against the file's real
// size; nullopt when it cannot be read or is not accepted. The file is
// opened denying others write access, and closed on every path.
std::optional<DibSize> read_dib_file_size(const char* path);

}  // namespace dibutil
