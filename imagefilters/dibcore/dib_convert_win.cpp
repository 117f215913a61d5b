/*
 * Converts between an HBITMAP and a packed 24-bit picture through the screen's device context.
 * bitmapEnDib sizes a packed picture from the bitmap's dimensions, lets GetDIBits complete the
 * header, forces the layout back to 24-bit BI_RGB, then copies the rows. dibEnBitmap makes a
 * bitmap from the packed header and pixels. Each step that fails yields nullopt or a null handle.
 */
#include "imagefilters/dibcore/dib_convert_win.h"

#include "common/win/handles.h"

namespace dibcore {

std::optional<dib::PackedDib> bitmapEnDib(HBITMAP bitmap) {
  if (!bitmap) return std::nullopt;
  BITMAP info{};
  // GetObjectA returns the bytes it wrote; a count short of a full BITMAP is taken as a handle
  // that is not a bitmap.
  if (GetObjectA(bitmap, sizeof info, &info) != static_cast<int>(sizeof info)) return std::nullopt;
  auto image = dib::PackedDib::create(info.bmWidth, info.bmHeight);
  if (!image) return std::nullopt;

  win::ScreenDc screen;
  if (!screen) return std::nullopt;
  auto* header = reinterpret_cast<BITMAPINFO*>(image->header());
  // The first call lets the system complete the header (biSizeImage); the
  // second copies the rows.
  if (!GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(image->height()), nullptr, header,
                 DIB_RGB_COLORS)) {
    return std::nullopt;
  }
  // Keep the layout ours whatever the query filled in.
  header->bmiHeader.biBitCount = 24;
  header->bmiHeader.biCompression = BI_RGB;
  header->bmiHeader.biSizeImage = static_cast<DWORD>(image->pixel_bytes());
  header->bmiHeader.biClrUsed = 0;
  // GetDIBits returns the number of scan lines copied, and 0 is failure.
  if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(image->height()), image->pixels(), header,
                DIB_RGB_COLORS) == 0) {
    return std::nullopt;
  }
  return image;
}

HBITMAP dibEnBitmap(const dib::PackedDib& image) {
  win::ScreenDc screen;
  if (!screen) return nullptr;
  const auto* header = reinterpret_cast<const BITMAPINFO*>(image.header());
  return CreateDIBitmap(screen.get(), &header->bmiHeader, CBM_INIT, image.pixels(), header, DIB_RGB_COLORS);
}

}  // namespace dibcore
