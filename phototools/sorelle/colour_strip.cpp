#include "phototools/sorelle/colour_strip.h"

#include <algorithm>

namespace sorelle {
namespace {

// A sixth of the hue circle spans 16 columns.
constexpr int kSextant = kStripWidth / 6;

// The byte of a channel at level sixteenths of full, at brightness
// (row + 1) / 26, rounded.
int channel(int level, int row) {
  const int den = kSextant * kStripHeight;
  return (255 * level * (row + 1) + den / 2) / den;
}

}  // namespace

Colour strip_colour(int x, int y) {
  x = std::clamp(x, 0, kStripWidth - 1);
  y = std::clamp(y, 0, kStripHeight - 1);
  // Hue runs backwards from red: column 16 is magenta, 32 blue, 48 cyan,
  // 64 green, 80 yellow.
  const int hue = (kStripWidth - x) % kStripWidth;
  const int rise = hue % kSextant;
  const int fall = kSextant - rise;
  int r = 0, g = 0, b = 0;
  switch (hue / kSextant) {
    case 0:
      r = kSextant;
      g = rise;
      break;  // red to yellow
    case 1:
      r = fall;
      g = kSextant;
      break;  // yellow to green
    case 2:
      g = kSextant;
      b = rise;
      break;  // green to cyan
    case 3:
      g = fall;
      b = kSextant;
      break;  // cyan to blue
    case 4:
      r = rise;
      b = kSextant;
      break;  // blue to magenta
    default:
      r = kSextant;
      b = fall;
      break;  // magenta to red
  }
  return static_cast<Colour>(channel(r, y)) | static_cast<Colour>(channel(g, y)) << 8 |
         static_cast<Colour>(channel(b, y)) << 16;
}

dib::PackedDib make_colour_strip() {
  auto strip = dib::PackedDib::create(kStripWidth, kStripHeight);
  for (int y = 0; y < kStripHeight; ++y) {
    for (int x = 0; x < kStripWidth; ++x) {
      const Colour c = strip_colour(x, y);
      // Rows of the picture count from the bottom.
      strip->set(x, kStripHeight - 1 - y,
                 {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
    }
  }
  return std::move(*strip);
}

}  // namespace sorelle
