// Bitmaps as a host makes and reads them, written independently of the
// code under test: device-dependent bitmaps compatible with the screen,
// filled and read with SetDIBits/GetDIBits in 24 bits.
#pragma once

#include <windows.h>

#include <optional>

#include "common/packed_dib.h"
#include "common/win/handles.h"

namespace harness {

win::Bitmap make_bitmap(const dib::PackedDib& picture);
std::optional<dib::PackedDib> read_bitmap(HBITMAP bitmap);
// Width and height from GetObject; (0, 0) for something not a bitmap.
SIZE bitmap_size(HBITMAP bitmap);
// Whether the handle is a live GDI bitmap.
bool is_bitmap(HBITMAP bitmap);

}  // namespace harness
