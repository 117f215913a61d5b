#include "imagefilters/region_marks.h"

#include <algorithm>
#include <cstdint>

namespace filters {

bool cherche_identique(dib::PackedDib& img, int x, int y) {
  const long long w = img.width(), h = img.height();
  const long long index = (h - y + 1) * w - x;
  if (index < 0 || index >= w * h) return false;
  const std::uint8_t* ref = img.at_index(static_cast<std::size_t>(index));
  const int g = (ref[0] + ref[1] + ref[2]) / 3;
  // Indexed by the sum of the three bytes, so no division per pixel.
  std::uint8_t by_sum[3 * 255 + 1];
  for (int s = 0; s <= 3 * 255; ++s) {
    const int v = s / 3;
    by_sum[s] = (g - 10 < v && v < g + 10) ? 0 : 255;
  }
  for (int row = 0; row < img.height(); ++row) {
    std::uint8_t* p = img.row(row);
    for (int col = 0; col < img.width(); ++col, p += 3) p[0] = p[1] = p[2] = by_sum[p[0] + p[1] + p[2]];
  }
  return true;
}

void detect_poly(dib::PackedDib& img, int x0, int x1, int y0, int y1) {
  const int w = img.width(), h = img.height();
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, w - 1);
  y1 = std::min(y1, h - 1);
  if (x0 > x1) return;
  // A pixel turned grey keeps a blue byte above 120, so changing pixels in
  // place leaves every later test as it was: the order of the scan does
  // not matter, and rows are taken bottom to top for the cache.
  const auto high = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && img.at(x, y)[0] > 120; };
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* p = img.at(x0, y);
    for (int x = x0; x <= x1; ++x, p += 3) {
      if (p[0] != 255) continue;
      if (!(high(x - 1, y) && high(x + 1, y) && high(x, y - 1) && high(x, y + 1))) p[0] = p[1] = p[2] = 128;
    }
  }
}

}  // namespace filters
