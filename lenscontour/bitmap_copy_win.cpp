#include "lenscontour/bitmap_copy_win.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/win/handles.h"
#include "lenscontour/dib_rows.h"

namespace tracol {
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
win::Bitmap make_like(HDC screen, HBITMAP source, const BITMAP& info, int width, int height) {
  DIBSECTION section{};
  if (GetObjectA(source, sizeof section, &section) != static_cast<int>(sizeof section)) {
    return win::Bitmap(CreateBitmap(width, height, info.bmPlanes, info.bmBitsPixel, nullptr));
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
  return win::Bitmap(CreateDIBSection(screen, format.info(), DIB_RGB_COLORS, &bits, nullptr, 0));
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
  const std::size_t out_stride = dib_row_bytes(width, bits);
  if (out_stride == 0 || out_stride > SIZE_MAX / static_cast<std::size_t>(height)) return false;
  std::vector<std::uint8_t> out(out_stride * static_cast<std::size_t>(height), 0);
  const long long first = std::max(top, 0LL), end = std::min(top + height, static_cast<long long>(info.bmHeight));
  if (first < end) {
    const int rows = static_cast<int>(end - first);
    const std::size_t stride = dib_row_bytes(info.bmWidth, bits);
    if (stride == 0 || stride > SIZE_MAX / static_cast<std::size_t>(rows)) return false;
    std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(rows));
    // GetDIBits counts rows from the bottom.
    if (GetDIBits(screen, source, static_cast<UINT>(info.bmHeight - end), static_cast<UINT>(rows), band.data(),
                  format.info(), DIB_RGB_COLORS) != rows) {
      return false;
    }
    copy_rectangle({band.data(), info.bmWidth, rows, bits}, left, top - first, {out.data(), width, height, bits});
  }
  format.header.biWidth = width;
  format.header.biHeight = height;
  format.header.biSizeImage = 0;
  return SetDIBits(screen, result, 0, static_cast<UINT>(height), out.data(), format.info(), DIB_RGB_COLORS) == height;
}

}  // namespace

win::Bitmap crop_bitmap(HBITMAP source, long long left, long long top, long long right, long long bottom) {
  BITMAP info{};
  if (!source || GetObjectA(source, sizeof info, &info) != static_cast<int>(sizeof info)) return {};
  const long long width = right - left, height = bottom - top;
  if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX) return {};
  win::ScreenDc screen;
  if (!screen) return {};
  win::MemoryDc from(CreateCompatibleDC(screen.get()));
  win::MemoryDc to(CreateCompatibleDC(screen.get()));
  if (!from || !to) return {};
  win::Bitmap result = make_like(screen.get(), source, info, static_cast<int>(width), static_cast<int>(height));
  if (!result) return {};
  bool blitted = false;
  {
    win::SelectGuard in(from.get(), source);
    win::SelectGuard out(to.get(), result.get());
    blitted = GetCurrentObject(from.get(), OBJ_BITMAP) == source &&
              GetCurrentObject(to.get(), OBJ_BITMAP) == result.get() &&
              BitBlt(to.get(), 0, 0, static_cast<int>(width), static_cast<int>(height), from.get(),
                     static_cast<int>(left), static_cast<int>(top), SRCCOPY);
  }
  if (!blitted && !copy_through_rows(screen.get(), source, info, result.get(), left, top, static_cast<int>(width),
                                     static_cast<int>(height))) {
    return {};
  }
  return result;
}

}  // namespace tracol
