#include "common/win/bitmap_copy.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/dib_rows.h"

namespace win {
namespace {

// A DIB header with room for a colour table or the three colour masks.
struct DibFormat {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
  BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// An empty width x height bitmap of the source's kind. GDI selects a DIB
// section of any format into a memory DC, but not a bitmap whose depth
// differs from the screen's.
Bitmap make_like(HDC screen, HBITMAP source, const BITMAP& info, int width, int height) {
  DIBSECTION section{};
  if (GetObjectA(source, sizeof section, &section) != static_cast<int>(sizeof section)) {
    return Bitmap(CreateBitmap(width, height, info.bmPlanes, info.bmBitsPixel, nullptr));
  }
  DibFormat format{};
  format.header = section.dsBmih;
  if (format.header.biBitCount <= 8) {
    format.header.biClrUsed = 0;  // the whole colour table
    if (!GetDIBits(screen, source, 0, 0, nullptr, format.info(), DIB_RGB_COLORS)) return {};
  } else if (format.header.biCompression == BI_BITFIELDS) {
    std::memcpy(format.colours, section.dsBitfields, sizeof section.dsBitfields);
  }
  format.header.biWidth = width;
  format.header.biHeight = section.dsBmih.biHeight < 0 ? -height : height;
  format.header.biSizeImage = 0;
  void* bits = nullptr;
  return Bitmap(CreateDIBSection(screen, format.info(), DIB_RGB_COLORS, &bits, nullptr, 0));
}

// The rows in which the source's pixels pass through GetDIBits and
// SetDIBits unchanged: up to 8 bits its own depth and colour table, so that
// the indices pass as they are (GDI maps colours back onto a table only
// approximately); above 8 bits, 32 bits per pixel.
bool transfer_format(HDC screen, HBITMAP source, const BITMAP& info, DibFormat& format) {
  const int depth = info.bmBitsPixel;
  const WORD bits = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 32;
  format = DibFormat{};
  format.header = {sizeof(BITMAPINFOHEADER), info.bmWidth, info.bmHeight, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
  return bits > 8 || GetDIBits(screen, source, 0, 0, nullptr, format.info(), DIB_RGB_COLORS) != 0;
}

// Copies the rectangle of a source that cannot be selected (one the caller
// holds in its own DC, or of a depth the screen's DCs refuse) through DIB
// rows; only the source's rows that the rectangle covers are read.
bool copy_through_rows(HDC screen, HBITMAP source, const BITMAP& info, HBITMAP result, long long left, long long top,
                       int width, int height) {
  DibFormat format;
  if (!transfer_format(screen, source, info, format)) return false;
  const int bits = format.header.biBitCount;
  const std::size_t out_stride = dib::row_bytes(width, bits);
  if (out_stride == 0 || out_stride > SIZE_MAX / static_cast<std::size_t>(height)) return false;
  std::vector<std::uint8_t> out(out_stride * static_cast<std::size_t>(height), 0);
  const long long first = std::max(top, 0LL), end = std::min(top + height, static_cast<long long>(info.bmHeight));
  if (first < end) {
    const int rows = static_cast<int>(end - first);
    const std::size_t stride = dib::row_bytes(info.bmWidth, bits);
    if (stride == 0 || stride > SIZE_MAX / static_cast<std::size_t>(rows)) return false;
    std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(rows));
    // GetDIBits counts rows from the bottom.
    if (GetDIBits(screen, source, static_cast<UINT>(info.bmHeight - end), static_cast<UINT>(rows), band.data(),
                  format.info(), DIB_RGB_COLORS) != rows) {
      return false;
    }
    dib::copy_rectangle({band.data(), info.bmWidth, rows, bits}, left, top - first, {out.data(), width, height, bits});
  }
  format.header.biWidth = width;
  format.header.biHeight = height;
  format.header.biSizeImage = 0;
  return SetDIBits(screen, result, 0, static_cast<UINT>(height), out.data(), format.info(), DIB_RGB_COLORS) == height;
}

// BitBlt between two bitmaps, each selected into a memory DC compatible
// with dc (the screen's for null). False when a selection did not take: the
// DC then keeps its own 1 x 1 bitmap, and a BitBlt onto that or from it
// would report success.
bool blit_selected(HDC dc, HBITMAP from, int from_x, int from_y, HBITMAP to, int to_x, int to_y, int width,
                   int height) {
  MemoryDc source(CreateCompatibleDC(dc));
  MemoryDc target(CreateCompatibleDC(dc));
  if (!source || !target) return false;
  SelectGuard in(source.get(), from);
  SelectGuard out(target.get(), to);
  return GetCurrentObject(source.get(), OBJ_BITMAP) == from && GetCurrentObject(target.get(), OBJ_BITMAP) == to &&
         BitBlt(target.get(), to_x, to_y, width, height, source.get(), from_x, from_y, SRCCOPY) != 0;
}

}  // namespace

Bitmap copy_bitmap_rect(HBITMAP source, long long left, long long top, long long right, long long bottom) {
  BITMAP info{};
  if (!source || GetObjectA(source, sizeof info, &info) != static_cast<int>(sizeof info)) return {};
  const long long width = right - left, height = bottom - top;
  if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX) return {};
  ScreenDc screen;
  if (!screen) return {};
  Bitmap result = make_like(screen.get(), source, info, static_cast<int>(width), static_cast<int>(height));
  if (!result) return {};
  const bool corner_fits = left >= INT_MIN && left <= INT_MAX && top >= INT_MIN && top <= INT_MAX;
  const bool blitted =
      corner_fits && blit_selected(screen.get(), source, static_cast<int>(left), static_cast<int>(top), result.get(), 0,
                                   0, static_cast<int>(width), static_cast<int>(height));
  if (!blitted && !copy_through_rows(screen.get(), source, info, result.get(), left, top, static_cast<int>(width),
                                     static_cast<int>(height))) {
    return {};
  }
  return result;
}

bool copy_block(HBITMAP from, int from_x, int from_y, HBITMAP to, int to_x, int to_y, int width, int height) {
  if (!from || !to) return false;
  return blit_selected(nullptr, from, from_x, from_y, to, to_x, to_y, width, height);
}

}  // namespace win
