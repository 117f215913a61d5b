/*
 * Builds bitmaps of each HostKind through GDI calls, each paired with the picture the bitmap
 * really shows once its format has lost detail. DIB sections are filled row by row from the
 * picture, in the same bottom-up order. The 16- and 8-bit kinds recompute expected pixel by pixel,
 * while the 24-bit kinds keep the picture itself.
 */
#include "tests/winharness/host_bitmaps.h"

#include <cstdint>
#include <cstring>

#include "tests/winharness/bitmaps.h"

namespace harness {
namespace {

struct SectionInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

// Palette entry i is computed from i alone, so the 8-bit path can rebuild the expected colour from
// the index it wrote.
RGBQUAD table_colour(int i) {
  return {static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 37), static_cast<BYTE>(i * 11 + 3), 0};
}

// Spreads a 5-bit channel back over 8 bits by repeating its top bits: 31 gives 248|7 = 255, and 16
// gives 128|4 = 132.
std::uint8_t widen5(unsigned five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); }

HostBitmap section(int bits, const dib::PackedDib& picture) {
  const int w = picture.width(), h = picture.height();
  SectionInfo info{};
  info.header = {sizeof(BITMAPINFOHEADER), w, h, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
  for (int i = 0; i < 256; ++i) info.colours[i] = table_colour(i);
  void* bits_out = nullptr;
  win::ScreenDc screen;
  HostBitmap made{win::Bitmap(CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                               &bits_out, nullptr, 0)),
                  picture};
  // On failure the caller gets an empty bitmap, still paired with the picture as expected.
  if (!made.bitmap || !bits_out) return {win::Bitmap(), picture};
  // Rows are padded to 4 bytes: 3 pixels at 24 bits take (72 + 31) / 32 * 4 = 12 bytes.
  const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
  for (int y = 0; y < h; ++y) {  // rows from the bottom in both
    auto* row = static_cast<std::uint8_t*>(bits_out) + y * stride;
    for (int x = 0; x < w; ++x) {
      const dib::Bgr c = picture.get(x, y);
      if (bits == 24) {
        row[3 * x] = c.b;
        row[3 * x + 1] = c.g;
        row[3 * x + 2] = c.r;
      } else if (bits == 16) {  // 5-5-5, blue in the low bits
        const std::uint16_t p = static_cast<std::uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | c.b >> 3);
        std::memcpy(row + 2 * x, &p, 2);
        made.expected.set(x, y, {widen5(c.b >> 3), widen5(c.g >> 3), widen5(c.r >> 3)});
      } else {
        // Mixes the channels into an index: b 10, g 20, r 30 gives 10 + 60 + 210 = 280, and & 255
        // makes that 24.
        const int index = (c.b + 3 * c.g + 7 * c.r) & 255;
        row[x] = static_cast<std::uint8_t>(index);
        const RGBQUAD t = table_colour(index);
        made.expected.set(x, y, {t.rgbBlue, t.rgbGreen, t.rgbRed});
      }
    }
  }
  return made;
}

HostBitmap device_dependent_24(const dib::PackedDib& picture) {
  HostBitmap made{win::Bitmap(CreateBitmap(picture.width(), picture.height(), 1, 24, nullptr)), picture};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width(), picture.height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  win::ScreenDc screen;
  if (made.bitmap && SetDIBits(screen.get(), made.bitmap.get(), 0, picture.height(), picture.pixels(), &info,
                               DIB_RGB_COLORS) != picture.height()) {
    made.bitmap.reset();
  }
  return made;
}

}  // namespace

HostBitmap make_host_bitmap(HostKind kind, const dib::PackedDib& picture) {
  switch (kind) {
    case HostKind::kScreen:
      return {make_bitmap(picture), picture};
    case HostKind::kDeviceDependent24:
      return device_dependent_24(picture);
    case HostKind::kSection24:
      return section(24, picture);
    case HostKind::kSection16:
      return section(16, picture);
    case HostKind::kSection8:
      return section(8, picture);
  }
  return {win::Bitmap(), picture};
}

int depth_of(HBITMAP bitmap) {
  BITMAP bm{};
  return GetObjectA(bitmap, sizeof bm, &bm) == static_cast<int>(sizeof bm) ? bm.bmBitsPixel : -1;
}

KeptSelected::KeptSelected(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
  if (dc_) previous_ = SelectObject(dc_.get(), bitmap);
}

KeptSelected::~KeptSelected() {
  // Selecting the previous object back frees the bitmap from the DC before dc_ is destroyed.
  if (selected()) SelectObject(dc_.get(), previous_);
}

}  // namespace harness
