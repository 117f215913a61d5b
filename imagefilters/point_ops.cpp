#include "imagefilters/point_ops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "imagefilters/channel_histograms.h"
#include "imagefilters/convolve3x3.h"
#include "imagefilters/pixel_kernels.h"

namespace filters {
namespace {

using dib::PackedDib;

const kernels::Table& k() { return kernels::active(); }

// Calls f(start, pixels) on runs of whole pixels: all rows at once where
// they follow each other without padding, else row by row. Each run is cut
// where its pixels reach a 32-byte boundary: the vector loops' 16 and
// 32-byte loads and stores then sit on boundaries of their size and never
// straddle cache lines.
template <class F>
void for_each_run(PackedDib& img, F f) {
  const auto w = static_cast<std::size_t>(img.width());
  const bool packed = img.stride() == 3 * w;
  const auto run = [&](std::uint8_t* p, std::size_t count) {
    // 3 x 11 = 1 modulo 32: 11 x (bytes to the boundary) pixels reach it.
    const auto to_boundary = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(p) & 31);
    const std::size_t head = std::min(count, (11 * to_boundary) & 31);
    if (head > 0) f(p, head);
    if (head < count) f(p + 3 * head, count - head);
  };
  if (packed) {
    run(img.pixels(), img.pixel_count());
  } else {
    for (int y = 0; y < img.height(); ++y) run(img.row(y), w);
  }
}

// Low byte of |trunc(x)|, 0 for values that are not numbers.
std::uint8_t low_byte_of_abs_trunc(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 9.0e18) return 0;
  long long t = static_cast<long long>(x);  // cuts toward zero
  if (t < 0) t = -t;
  return static_cast<std::uint8_t>(t & 0xFF);
}

bool is_byte(int v) { return v >= 0 && v <= 255; }

// Grey values go through a small buffer of this many pixels; two
// histograms take turns, so that equal neighbours do not wait on each
// other's increments (more, measured, only add to the cache's work).
constexpr std::size_t kChunk = 512;

void count_bytes(const std::uint8_t* v, std::size_t count, std::uint32_t (&h)[2][256]) {
  std::size_t j = 0;
  for (; j + 2 <= count; j += 2) {
    ++h[0][v[j]];
    ++h[1][v[j + 1]];
  }
  if (j < count) ++h[0][v[j]];
}

}  // namespace

void clean_image(PackedDib& img) { for_each_run(img, k().clean); }

void negative_image(PackedDib& img) {
  for_each_run(img, [](std::uint8_t* p, std::size_t n) { k().negate(p, 3 * n); });
}

void black_and_white(PackedDib& img, int threshold) {
  // (b + g + r) div 3 > t  <=>  b + g + r > 3t + 2, for sums of 0 to 765.
  const int t = threshold < -1 ? -1 : threshold > 255 ? 255 : threshold;
  const int limit = 3 * t + 2;
  for_each_run(img, [limit](std::uint8_t* p, std::size_t n) { k().sum_above(p, n, limit); });
}

void niveaux_de_gris(PackedDib& img) { for_each_run(img, k().grey_in_place); }

int traite_verre(PackedDib& img, int* pairs) {
  std::size_t count = 0;
  for (int y = 0; y < img.height(); ++y) {
    count += k().mark_glass(img.row(y), static_cast<std::size_t>(img.width()), 0, y, pairs ? pairs + 2 * count : nullptr);
  }
  return static_cast<int>(count);
}

void histo_gris(const PackedDib& img, int* histogram) {
  if (!histogram) return;
  std::uint32_t h[2][256] = {};
  std::uint8_t grey[kChunk];
  const int w = img.width();
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < w; x += static_cast<int>(kChunk)) {
      const std::size_t count = std::min<std::size_t>(kChunk, static_cast<std::size_t>(w - x));
      k().grey_values(img.at(x, y), count, grey);
      count_bytes(grey, count, h);
    }
  }
  for (int v = 0; v < 256; ++v) histogram[v] = static_cast<int>(h[0][v] + h[1][v]);
}

void histo_colors(const PackedDib& img, int* red, int* green, int* blue) {
  if (!red || !green || !blue) return;
  std::uint32_t h[3][256];
  count_channels(img, h);
  for (int v = 0; v < 256; ++v) {
    blue[v] = static_cast<int>(h[0][v]);
    green[v] = static_cast<int>(h[1][v]);
    red[v] = static_cast<int>(h[2][v]);
  }
}

void prepare_masque(PackedDib& img) { for_each_run(img, k().blue_mask); }

void cherche_luminance(PackedDib& img, int threshold) {
  // Y lies in 0..255: thresholds beyond that range act as 0 or 256.
  const int t = threshold < 0 ? 0 : threshold > 256 ? 256 : threshold;
  for_each_run(img, [t](std::uint8_t* p, std::size_t n) { k().luminance(p, n, t); });
}

void composante_rgb(PackedDib& img, int clear_red, int clear_green, int clear_blue) {
  const auto keep = [](int flag) -> std::uint8_t { return static_cast<std::uint16_t>(flag) != 0 ? 0 : 255; };
  const std::uint8_t keep_channel[3] = {keep(clear_blue), keep(clear_green), keep(clear_red)};
  if (keep_channel[0] & keep_channel[1] & keep_channel[2]) return;
  std::uint8_t mask[kernels::kPattern];
  for (int j = 0; j < kernels::kPattern; ++j) mask[j] = keep_channel[j % 3];
  for_each_run(img, [&mask](std::uint8_t* p, std::size_t n) { k().and_channels(p, n, mask); });
}

void detp(PackedDib& img, int level) { two_colors(img, level, level, level); }

void two_colors(PackedDib& img, int red, int green, int blue) {
  if (!is_byte(red) || !is_byte(green) || !is_byte(blue)) {
    // No byte matches: everything black.
    for_each_run(img, [](std::uint8_t* p, std::size_t n) { std::memset(p, 0, 3 * n); });
    return;
  }
  const auto b = static_cast<std::uint8_t>(blue), g = static_cast<std::uint8_t>(green),
             r = static_cast<std::uint8_t>(red);
  for_each_run(img, [=](std::uint8_t* p, std::size_t n) { k().select_colour(p, n, b, g, r); });
}

void replace_color(PackedDib& img, int red, int green, int blue, int new_red, int new_green, int new_blue) {
  if (!is_byte(red) || !is_byte(green) || !is_byte(blue)) return;
  const std::uint8_t to[3] = {static_cast<std::uint8_t>(new_blue), static_cast<std::uint8_t>(new_green),
                              static_cast<std::uint8_t>(new_red)};
  const auto b = static_cast<std::uint8_t>(blue), g = static_cast<std::uint8_t>(green),
             r = static_cast<std::uint8_t>(red);
  for_each_run(img, [&](std::uint8_t* p, std::size_t n) { k().replace_colour(p, n, b, g, r, to); });
}

bool masque(PackedDib& first, const PackedDib& second) {
  if (second.pixel_count() < first.pixel_count()) return false;
  const int w = first.width();
  if (second.width() == w) {
    const std::size_t row_bytes = 3 * static_cast<std::size_t>(w);
    if (first.stride() == row_bytes) {
      // Both pictures unpadded: one run, cut where the result reaches a
      // 32-byte boundary.
      std::uint8_t* p = first.pixels();
      const std::size_t bytes = row_bytes * static_cast<std::size_t>(first.height());
      const std::size_t head = std::min(bytes, static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(p) & 31));
      k().average(p, second.pixels(), head);
      k().average(p + head, second.pixels() + head, bytes - head);
      return true;
    }
    for (int y = 0; y < first.height(); ++y) k().average(first.row(y), second.row(y), row_bytes);
    return true;
  }
  // Pixel i of the second picture is its own pixel i: its rows are walked
  // along, a row of one picture spanning parts of rows of the other.
  const int w2 = second.width();
  int x2 = 0, y2 = 0;
  for (int y = 0; y < first.height(); ++y) {
    std::uint8_t* p = first.row(y);
    for (int x = 0; x < w;) {
      const int run = std::min(w - x, w2 - x2);
      k().average(p + 3 * static_cast<std::size_t>(x), second.at(x2, y2), 3 * static_cast<std::size_t>(run));
      x += run;
      x2 += run;
      if (x2 == w2) {
        x2 = 0;
        ++y2;
      }
    }
  }
  return true;
}

void logarithme(PackedDib& img) {
  for_each_run(img, [](std::uint8_t* p, std::size_t n) { k().logarithm(p, 3 * n); });
}

void fonction(PackedDib& img) {
  // 128 tan(v) for every byte v, computed once.
  static const auto tangents = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = 128.0 * std::tan(static_cast<double>(v));
    return t;
  }();
  const double c = std::cos(static_cast<double>(img.height()));
  std::uint8_t blue[256], other[256];
  for (int v = 0; v < 256; ++v) {
    blue[v] = low_byte_of_abs_trunc(1.0 + tangents[v]);
    other[v] = low_byte_of_abs_trunc(c + tangents[v]);
  }
  const kernels::ChannelTables tables(blue, other);
  for_each_run(img, [&](std::uint8_t* p, std::size_t n) { k().lookup(p, n, tables); });
}

bool filtre(PackedDib& img, const int* kernel, int divisor) {
  return conv::grey_filter(img, kernel, divisor, false, img.pixel_count());
}

bool filtre_ex(PackedDib& img, const int* kernel, int divisor) {
  return conv::grey_filter(img, kernel, divisor, true, img.pixel_count());
}

bool filtre_couleur(PackedDib& img, const int* kernel, int divisor) {
  return conv::colour_filter(img, kernel, divisor);
}

void gradient(PackedDib& img) {
  static const int kKernel[9] = {-1, -2, 0,  //
                                 0,  0,  1,  //
                                 -1, 2,  2};
  if (img.pixel_count() < 4) return;
  // The last three pixels keep their colours.
  conv::grey_filter(img, kKernel, 1, false, img.pixel_count() - 3);
}

}  // namespace filters
