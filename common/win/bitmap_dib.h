// GDI bitmaps and device-independent bitmaps: the one place where a bitmap
// handle is read into DIB rows (GetDIBits through the screen's device
// context and its default palette) and where DIB rows become a new bitmap
// compatible with the screen (CreateDIBitmap). The portable side is
// common/packed_dib.h (24-bit pictures) and common/bmp_format.h (files).
#pragma once

#include <windows.h>

#include <optional>

#include "common/packed_dib.h"
#include "common/win/handles.h"

namespace win {

// The bitmap's GDI description (sides, planes, bits per pixel); nullopt for
// a null handle or one that is not a bitmap.
std::optional<BITMAP> describe_bitmap(HBITMAP bitmap);

// The bitmap's pixels as a packed 24-bit picture; nullopt for a null or
// foreign handle, a side outside 1..32767, no memory, or a GetDIBits
// failure.
std::optional<dib::PackedDib> read_packed_dib(HBITMAP bitmap);
// The same into a picture the caller already holds, of the bitmap's sides
// (the benchmarks time the reading apart from the allocation this way).
// False on a null or foreign handle or a GetDIBits failure.
bool read_packed_rows(HBITMAP bitmap, dib::PackedDib& picture);

// Reads every row of the bitmap at the depth that `info` asks for (its
// BITMAPINFOHEADER, followed by room for the full colour table of that
// depth) into `bits` (room for all rows). The system may rewrite header
// fields; the caller puts back the ones it relies on. True when every row
// was read.
bool read_dib_rows(HBITMAP bitmap, BITMAPINFO* info, void* bits);

// A new device-dependent bitmap compatible with the screen, holding the
// picture's pixels; empty on failure.
Bitmap make_bitmap(const dib::PackedDib& picture);
// The same from a DIB of any depth: header and colour table, then rows.
Bitmap make_bitmap(const BITMAPINFO* info, const void* bits);

}  // namespace win
