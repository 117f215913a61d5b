/*
 * Rewrites a packed 24-bit image in place, with each pixel's bytes in blue, green, red order.
 * for_each_pixel walks the rows from the first and hands each pixel's three bytes, with its
 * column, to an operation. passe_haut and verification recolour single pixels. filtre first
 * binarises every pixel into a grey buffer, then filters the first half of the pixels from that
 * buffer.
 */
#include "lenscontour/bitmap_ops.h"

#include <cstdint>
#include <vector>

namespace tracol {
namespace {

template <class F>
void for_each_pixel(dib::PackedDib& img, F f) {
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* p = img.row(y);
    // Each row is entered through row(y) and stepped 3 bytes per pixel, so row padding is never
    // touched.
    for (int x = 0; x < img.width(); ++x, p += 3) f(p, x);
  }
}

void fill(std::uint8_t* p, std::uint8_t v) { p[0] = p[1] = p[2] = v; }
bool is_black(const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
bool is_white(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

}  // namespace

void passe_haut(dib::PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p, int) {
    // Only exact (0, 0, 0) and (255, 255, 255) triples change; a pixel turned to 5 cannot match
    // the white test that follows.
    if (is_black(p)) fill(p, 5);
    if (is_white(p)) fill(p, 250);
  });
}

void verification(dib::PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p, int x) {
    if (is_black(p)) return;
    // The casts wrap mod 256: at column 300, blue is 196, green 156 and red 44.
    p[0] = static_cast<std::uint8_t>(240 - x);
    p[1] = static_cast<std::uint8_t>(200 - x);
    p[2] = static_cast<std::uint8_t>(x);
  });
}

bool filtre(dib::PackedDib& img, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return false;
  const long long w = img.width();
  const long long n = static_cast<long long>(img.pixel_count());
  const long long m = n / 2;
  std::vector<std::uint8_t> g(static_cast<std::size_t>(n));
  std::size_t i = 0;
  for_each_pixel(img, [&](std::uint8_t* p, int) {
    // (50, 50, 51) sums to 151 and turns white; (50, 50, 50) sums to 150 and turns black.
    fill(p, p[0] + p[1] + p[2] > 150 ? 255 : 0);
    g[i++] = p[0];
  });
  auto grey = [&](long long j) -> long long { return j >= 0 && j < n ? g[static_cast<std::size_t>(j)] : 0; };
  const long long left = static_cast<long long>(kernel[3]) + kernel[4] + kernel[5];
  std::vector<long long> out(static_cast<std::size_t>(m > 0 ? m : 0), 0);
  // Pixels 0 to 2 keep out's zero and become black, and only the first m pixels are written. With
  // w 4 and 3 rows, n is 12: pixels 3 to 5 are filtered and 6 to 11 keep their binarised values.
  for (long long k = 3; k < m; ++k) {
    // k + w is the pixel one row up and k - w one row down. A neighbour across a row's end wraps
    // to the other end of the adjacent row.
    const long long sum = left * grey(k - 1) + kernel[0] * grey(k + w - 1) + kernel[1] * grey(k + w) +
                          kernel[2] * grey(k + w + 1) + kernel[6] * grey(k - w - 1) + kernel[7] * grey(k - w) +
                          kernel[8] * grey(k - w + 1);
    // Division truncates toward zero and negative sums stay negative; the & 0xFF below keeps the
    // low byte, so -1 becomes 255.
    out[static_cast<std::size_t>(k)] = sum / divisor;
  }
  for (long long k = 0; k < m; ++k)
    fill(img.at_index(static_cast<std::size_t>(k)), static_cast<std::uint8_t>(out[static_cast<std::size_t>(k)] & 0xFF));
  return true;
}

}  // namespace tracol
