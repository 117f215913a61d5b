// The two conversions between a GDI bitmap handle and the packed 24-bit
// image that every image operation works on.
#pragma once

#include <windows.h>

#include <optional>

#include "common/packed_dib.h"

namespace dibcore {

// The bitmap's pixels as a packed 24-bit image read through the screen's
// device context; nullopt for a null or invalid handle, a side outside
// 1..32767, no memory, or a GetDIBits failure.
std::optional<dib::PackedDib> bitmapEnDib(HBITMAP bitmap);

// A new device-dependent bitmap, compatible with the screen, holding the
// image's pixels; null on failure. The caller owns it.
HBITMAP dibEnBitmap(const dib::PackedDib& image);

}  // namespace dibcore
