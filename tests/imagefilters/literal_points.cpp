/*
 * Reference versions of the point operations, the 3x3 filters, the row tint and the contour walk,
 * each written as a plain loop over pixel index i through at_index. Bytes are read as blue, green,
 * red in that order, which is how histo_colors and replace_color treat them. convolve is shared by
 * grey_filter, and through it by filtre, filtre_ex and gradient, and is called directly by
 * filtre_couleur once per channel. Every index computation uses long long, so differences such as
 * n - w - 2 can go negative without wrapping round.
 */
#include "tests/imagefilters/literal_points.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace literal {
namespace {

using dib::PackedDib;

long long count(const PackedDib& img) { return static_cast<long long>(img.pixel_count()); }
std::uint8_t* pixel(PackedDib& img, long long i) { return img.at_index(static_cast<std::size_t>(i)); }
const std::uint8_t* pixel(const PackedDib& img, long long i) { return img.at_index(static_cast<std::size_t>(i)); }
void fill(std::uint8_t* p, long long v) { p[0] = p[1] = p[2] = static_cast<std::uint8_t>(v); }
// Mean of the three bytes, truncated: bytes 30, 60 and 91 give 181 div 3 = 60.
long long grey(const std::uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; }

// out[i] = min(255, |s div divisor|) for w + 1 <= i <= n - w - 2, else 0,
// with s the kernel sum around i of v (neighbours i +- 1, i +- w).
std::vector<long long> convolve(const std::vector<long long>& v, long long w, const int* k, long long divisor) {
  const long long n = static_cast<long long>(v.size());
  std::vector<long long> out(v.size(), 0);
  // This range keeps every neighbour index from i - w - 1 to i + w + 1 inside 0 .. n - 1. Because
  // the index is flat, the left neighbour of column 0 is the last pixel of the row below. Pixels
  // outside the range stay 0.
  for (long long i = w + 1; i <= n - w - 2; ++i) {
    // Each int weight is multiplied by a long long value, so the sum is 64-bit and even INT_MAX
    // weights do not overflow. k[0..2] read row i + w, k[3..5] the same row and k[6..8] row i - w.
    const long long s = k[0] * v[i + w - 1] + k[1] * v[i + w] + k[2] * v[i + w + 1] + k[3] * v[i - 1] + k[4] * v[i] +
                        k[5] * v[i + 1] + k[6] * v[i - w - 1] + k[7] * v[i - w] + k[8] * v[i - w + 1];
    // The division truncates toward zero before the absolute value is taken: s = -7 with divisor 2
    // gives -3 and then 3.
    const long long q = std::llabs(s / divisor);
    out[i] = q > 255 ? 255 : q;
  }
  return out;
}

// Returns false and leaves the picture unchanged when the kernel is null or the divisor is zero.
// Only pixels 0 .. written - 1 are overwritten. Those outside convolve's range get 0 and become
// black.
bool grey_filter(PackedDib& img, const int* kernel, int divisor, bool white_edges, long long written) {
  if (!kernel || divisor == 0) return false;
  const long long w = img.width(), n = count(img);
  std::vector<long long> g(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i) g[i] = grey(pixel(img, i));
  if (white_edges) {
    for (long long i = 0; i < n; ++i) {
      const long long x = i % w;
      // Only the input to the convolution is whitened. The output of those columns is whatever the
      // convolution gives.
      if (x == 0 || x == 1 || x == w - 2 || x == w - 1) g[i] = 255;
    }
  }
  const std::vector<long long> out = convolve(g, w, kernel, divisor);
  for (long long i = 0; i < written; ++i) fill(pixel(img, i), out[i]);
  return true;
}

}  // namespace

void clean_image(PackedDib& img) {
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
      // Pure black becomes 5, 5, 5 and pure white becomes blue 247 with green and red 254. Every
      // other colour is left as it is.
      fill(p, 5);
    } else if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
      p[0] = 247;
      p[1] = 254;
      p[2] = 254;
    }
  }
}

void negative_image(PackedDib& img) {
  for (long long i = 0; i < count(img); ++i) {
    for (int c = 0; c < 3; ++c) pixel(img, i)[c] = static_cast<std::uint8_t>(255 - pixel(img, i)[c]);
  }
}

void black_and_white(PackedDib& img, int threshold) {
  // Strictly greater than the threshold becomes white, so -1 turns all pixels white and 255 turns
  // all pixels black.
  for (long long i = 0; i < count(img); ++i) fill(pixel(img, i), grey(pixel(img, i)) > threshold ? 255 : 0);
}

void niveaux_de_gris(PackedDib& img) {
  for (long long i = 0; i < count(img); ++i) fill(pixel(img, i), grey(pixel(img, i)));
}

// pairs needs room for two ints per pure-black pixel: the column, then the row counted in index
// order. Entries after the last pair found are not touched. Every other pixel becomes blue 128,
// green 0, red 128.
int traite_verre(PackedDib& img, int* pairs) {
  int found = 0;
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
      pairs[2 * found] = static_cast<int>(i % img.width());
      pairs[2 * found + 1] = static_cast<int>(i / img.width());
      ++found;
    } else {
      p[0] = 128;
      p[1] = 0;
      p[2] = 128;
    }
  }
  return found;
}

void histo_gris(const PackedDib& img, int* histogram) {
  // The histogram must hold 256 ints and is zeroed here. grey never exceeds 255, so every index
  // fits.
  for (int v = 0; v < 256; ++v) histogram[v] = 0;
  for (long long i = 0; i < count(img); ++i) ++histogram[grey(pixel(img, i))];
}

void histo_colors(const PackedDib& img, int* red, int* green, int* blue) {
  for (int v = 0; v < 256; ++v) red[v] = green[v] = blue[v] = 0;
  for (long long i = 0; i < count(img); ++i) {
    ++red[pixel(img, i)[2]];
    ++green[pixel(img, i)[1]];
    ++blue[pixel(img, i)[0]];
  }
}

void prepare_masque(PackedDib& img) {
  for (long long i = 0; i < count(img); ++i) fill(pixel(img, i), pixel(img, i)[0] == 255 ? 255 : 0);
}

void cherche_luminance(PackedDib& img, int threshold) {
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    // 0.299 r + 0.587 g + 0.114 b, truncated, in thousandths.
    const long long y = (299LL * p[2] + 587LL * p[1] + 114LL * p[0]) / 1000;
    // The integer weights give exactly 100 for grey 100, where a sum of doubles can fall short.
    // The largest value is 1000 x 255 div 1000 = 255.
    fill(p, y < threshold ? 255 : y);
  }
}

void composante_rgb(PackedDib& img, int clear_red, int clear_green, int clear_blue) {
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    // Only the low 16 bits of each flag count, so 0x10000 clears nothing while -1 does clear.
    if ((clear_blue & 0xFFFF) != 0) p[0] = 0;
    if ((clear_green & 0xFFFF) != 0) p[1] = 0;
    if ((clear_red & 0xFFFF) != 0) p[2] = 0;
  }
}

void detp(PackedDib& img, int level) {
  for (long long i = 0; i < count(img); ++i) {
    const std::uint8_t* p = pixel(img, i);
    // A level outside 0 .. 255 can never equal a byte, so every pixel turns black.
    fill(pixel(img, i), p[0] == level && p[1] == level && p[2] == level ? 255 : 0);
  }
}

void two_colors(PackedDib& img, int red, int green, int blue) {
  for (long long i = 0; i < count(img); ++i) {
    const std::uint8_t* p = pixel(img, i);
    fill(pixel(img, i), p[0] == blue && p[1] == green && p[2] == red ? 255 : 0);
  }
}

void replace_color(PackedDib& img, int red, int green, int blue, int new_red, int new_green, int new_blue) {
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    if (p[0] == blue && p[1] == green && p[2] == red) {
      // The casts keep the low byte: 257 is written as 1 and 0x303 as 3.
      p[0] = static_cast<std::uint8_t>(new_blue);
      p[1] = static_cast<std::uint8_t>(new_green);
      p[2] = static_cast<std::uint8_t>(new_red);
    }
  }
}

// Fails without writing when second has fewer pixels than first. Pixels are paired by index, not
// by (x, y), so pictures of different widths pair different positions. Each average is truncated,
// so 255 and 0 give 127.
bool masque(PackedDib& first, const PackedDib& second) {
  if (count(second) < count(first)) return false;
  for (long long i = 0; i < count(first); ++i) {
    for (int c = 0; c < 3; ++c) {
      pixel(first, i)[c] = static_cast<std::uint8_t>((pixel(first, i)[c] + pixel(second, i)[c]) / 2);
    }
  }
  return true;
}

void logarithme(PackedDib& img) {
  for (long long i = 0; i < count(img); ++i) {
    for (int c = 0; c < 3; ++c) {
      std::uint8_t& b = pixel(img, i)[c];
      // The cast wraps: b = 255 gives 100 x floor(ln 256) = 500, which is stored as 244.
      b = static_cast<std::uint8_t>(100 * static_cast<long long>(std::floor(std::log(b + 1.0))));
    }
  }
}

void fonction(PackedDib& img) {
  // Blue is offset by 1, while green and red are offset by cos(height).
  const double c = std::cos(static_cast<double>(img.height()));
  // Truncates toward zero, takes the absolute value, then keeps the low 8 bits.
  const auto map = [](double x) { return static_cast<std::uint8_t>(std::llabs(static_cast<long long>(x))); };
  for (long long i = 0; i < count(img); ++i) {
    std::uint8_t* p = pixel(img, i);
    p[0] = map(1 + 128 * std::tan(static_cast<double>(p[0])));
    p[1] = map(c + 128 * std::tan(static_cast<double>(p[1])));
    p[2] = map(c + 128 * std::tan(static_cast<double>(p[2])));
  }
}

bool filtre(PackedDib& img, const int* kernel, int divisor) {
  return grey_filter(img, kernel, divisor, false, count(img));
}

bool filtre_ex(PackedDib& img, const int* kernel, int divisor) {
  return grey_filter(img, kernel, divisor, true, count(img));
}

bool filtre_couleur(PackedDib& img, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return false;
  const long long w = img.width(), n = count(img);
  for (int c = 0; c < 3; ++c) {
    std::vector<long long> v(static_cast<std::size_t>(n));
    for (long long i = 0; i < n; ++i) v[i] = pixel(img, i)[c];
    const std::vector<long long> out = convolve(v, w, kernel, divisor);
    // Only indices 3(w + 1) to n - 3(w + 1) - 1 are written back, a narrower band than convolve
    // computes. For a 592 x 496 picture this is 1779 .. 291852. All other bytes keep their values.
    for (long long i = 3 * (w + 1); i < n - 3 * (w + 1); ++i) pixel(img, i)[c] = static_cast<std::uint8_t>(out[i]);
  }
  return true;
}

void gradient(PackedDib& img) {
  // The weights add up to 1, so a uniform grey stays unchanged inside the computed range.
  const int k[9] = {-1, -2, 0, 0, 0, 1, -1, 2, 2};
  if (count(img) < 4) return;
  // The last three pixels are not written and keep their colour. A picture with fewer than 4
  // pixels is left untouched.
  grey_filter(img, k, 1, false, count(img) - 3);
}

void tint_rows(PackedDib& img, int top, int bottom, std::uint32_t colour, int t) {
  // In COLORREF, red is the low byte, so bits 16 to 23 hold blue and go to p[0]. Example with t =
  // 50, C = 200, P = 100: (10000 + 5000) div 100 = 150.
  const unsigned component[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
  for (int y = top; y > bottom; --y) {
    if (y < 0 || y >= img.height()) continue;
    for (int x = 0; x < img.width(); ++x) {
      std::uint8_t* p = img.at(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((t * component[c] + 50u * p[c]) / (t + 50u));
    }
  }
}

bool suit_contour(const PackedDib& img, int x, int y, int* path) {
  const long long w = img.width(), h = img.height(), n = w * h;
  // y is counted from the top, so it is turned into a row index counted from the bottom. The path
  // records these rows.
  const long long row = h - y;
  if (x < 0 || x >= w || row < 0 || row >= h) return false;
  // offset[7 - k] is the opposite step of offset[k]. Setting excluded = 7 - chosen therefore
  // forbids stepping straight back. Left and right steps wrap across row ends.
  const long long offset[8] = {w - 1, w, w + 1, -1, 1, -w - 1, -w, -w + 1};
  long long p = row * w + x;
  int current = pixel(img, p)[0];
  int excluded = -1;
  path[0] = x;
  path[1] = static_cast<int>(row);
  // Writes 1000 (column, row) pairs, so path needs 2000 ints.
  for (int step = 1; step <= 999; ++step) {
    int best = 1000, chosen = -1;
    for (int k = 0; k < 8; ++k) {
      const long long q = p + offset[k];
      if (k == excluded || q < 0 || q >= n) continue;
      const int d = std::abs(pixel(img, q)[0] - current);
      // Strict less-than means ties go to the lowest k. When no neighbour is inside the picture,
      // the walk stays where it is and no direction is excluded.
      if (d < best) {
        best = d;
        chosen = k;
      }
    }
    if (chosen >= 0) {
      p += offset[chosen];
      current = pixel(img, p)[0];
    }
    excluded = chosen >= 0 ? 7 - chosen : -1;
    path[2 * step] = static_cast<int>(p % w);
    path[2 * step + 1] = static_cast<int>(p / w);
  }
  return true;
}

bool cherche_identique(PackedDib& img, int x, int y) {
  const long long w = img.width(), h = img.height();
  // Example: w = 10, h = 5, x = 3, y = 2 gives 4 x 10 - 3 = 37.
  const long long ref = (h - y + 1) * w - x;
  if (ref < 0 || ref >= count(img)) return false;
  const long long g = grey(pixel(img, ref));
  for (long long i = 0; i < count(img); ++i) {
    const long long v = grey(pixel(img, i));
    fill(pixel(img, i), g - 10 < v && v < g + 10 ? 0 : 255);
  }
  return true;
}

}  // namespace literal
