#include "imagefilters/point_ops.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace filters {
namespace {

using dib::PackedDib;

// Calls f(p) for the three bytes of every pixel, in pixel order.
template <class F>
void for_each_pixel(PackedDib& img, F f) {
  const int w = img.width();
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* p = img.row(y);
    for (int x = 0; x < w; ++x, p += 3) f(p);
  }
}

template <class F>
void for_each_pixel(const PackedDib& img, F f) {
  const int w = img.width();
  for (int y = 0; y < img.height(); ++y) {
    const std::uint8_t* p = img.row(y);
    for (int x = 0; x < w; ++x, p += 3) f(p);
  }
}

void fill(std::uint8_t* p, std::uint8_t v) { p[0] = p[1] = p[2] = v; }
bool is_black(const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
bool is_white(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// The grey value of every pixel, in pixel order.
std::vector<std::uint8_t> grey_values(const PackedDib& img) {
  std::vector<std::uint8_t> g(img.pixel_count());
  std::uint8_t* out = g.data();
  for_each_pixel(img, [&](const std::uint8_t* p) { *out++ = static_cast<std::uint8_t>(grey(p)); });
  return g;
}

// |s / divisor| (truncating toward zero) clamped at 255, for the sums a
// kernel can give. Sums span a bounded range, so when that range is no
// larger than the picture the quotients are tabulated once instead of
// dividing at every pixel.
class Quotient {
 public:
  Quotient(const int* kernel, int divisor, std::size_t values) : divisor_(divisor) {
    for (int j = 0; j < 9; ++j) {
      const std::int64_t k = kernel[j];
      (k < 0 ? min_ : max_) += k * 255;
    }
    const std::int64_t range = max_ - min_ + 1;
    if (!unit() && range <= static_cast<std::int64_t>(values)) {
      table_.resize(static_cast<std::size_t>(range));
      for (std::int64_t s = min_; s <= max_; ++s) table_[static_cast<std::size_t>(s - min_)] = divide(s);
    }
  }
  // Whether every sum fits a 32-bit integer, so the sums can be made in it.
  bool fits_int32() const { return min_ >= INT32_MIN && max_ <= INT32_MAX; }
  bool unit() const { return divisor_ == 1 || divisor_ == -1; }

  template <class Sum>
  std::uint8_t operator()(Sum s) const {
    if (unit()) return clamp(s < 0 ? -static_cast<std::int64_t>(s) : static_cast<std::int64_t>(s));
    return table_.empty() ? divide(s) : table_[static_cast<std::size_t>(static_cast<std::int64_t>(s) - min_)];
  }

 private:
  static std::uint8_t clamp(std::int64_t q) { return static_cast<std::uint8_t>(q > 255 ? 255 : q); }
  std::uint8_t divide(std::int64_t s) const {
    std::int64_t q = s / divisor_;
    return clamp(q < 0 ? -q : q);
  }
  std::int64_t divisor_;
  std::int64_t min_ = 0;
  std::int64_t max_ = 0;
  std::vector<std::uint8_t> table_;
};

// out[j] := quotient of the kernel sum around j, for first <= j < last;
// other entries untouched. Neighbours lie dx apart along a row and dy apart
// between rows: j+dy-dx, j+dy, j+dy+dx (kernel 0-2, the row above on
// screen), j-dx, j, j+dx (3-5) and j-dy-dx, j-dy, j-dy+dx (6-8). The caller
// keeps them inside the array.
template <class Sum>
void convolve_with(const std::uint8_t* v, std::uint8_t* out, std::int64_t first, std::int64_t last,
                   std::int64_t dx, std::int64_t dy, const int* kernel, const Quotient& quotient) {
  const Sum k0 = static_cast<Sum>(kernel[0]), k1 = static_cast<Sum>(kernel[1]), k2 = static_cast<Sum>(kernel[2]),
            k3 = static_cast<Sum>(kernel[3]), k4 = static_cast<Sum>(kernel[4]), k5 = static_cast<Sum>(kernel[5]),
            k6 = static_cast<Sum>(kernel[6]), k7 = static_cast<Sum>(kernel[7]), k8 = static_cast<Sum>(kernel[8]);
  for (std::int64_t j = first; j < last; ++j) {
    const std::uint8_t* up = v + j + dy;
    const std::uint8_t* mid = v + j;
    const std::uint8_t* down = v + j - dy;
    const Sum s = k0 * up[-dx] + k1 * up[0] + k2 * up[dx] + k3 * mid[-dx] + k4 * mid[0] + k5 * mid[dx] +
                  k6 * down[-dx] + k7 * down[0] + k8 * down[dx];
    out[j] = quotient(s);
  }
}

void convolve(const std::uint8_t* v, std::uint8_t* out, std::int64_t first, std::int64_t last, std::int64_t dx,
              std::int64_t dy, const int* kernel, const Quotient& quotient) {
  if (quotient.fits_int32()) {
    convolve_with<std::int32_t>(v, out, first, last, dx, dy, kernel, quotient);
  } else {
    convolve_with<std::int64_t>(v, out, first, last, dx, dy, kernel, quotient);
  }
}

// The pixel bytes without row padding: pixel i at byte 3i.
std::vector<std::uint8_t> linear_copy(const PackedDib& img) {
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(img.width());
  std::vector<std::uint8_t> v(row_bytes * img.height());
  for (int y = 0; y < img.height(); ++y) std::memcpy(v.data() + row_bytes * y, img.row(y), row_bytes);
  return v;
}

void write_linear(PackedDib& img, const std::uint8_t* v) {
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(img.width());
  for (int y = 0; y < img.height(); ++y) std::memcpy(img.row(y), v + row_bytes * y, row_bytes);
}

// Writes value[i] into the three bytes of pixel i for i < count.
void write_grey(PackedDib& img, const std::uint8_t* value, std::size_t count) {
  std::size_t i = 0;
  for (int y = 0; y < img.height() && i < count; ++y) {
    std::uint8_t* p = img.row(y);
    for (int x = 0; x < img.width() && i < count; ++x, p += 3) fill(p, value[i++]);
  }
}

bool grey_filter(PackedDib& img, const int* kernel, int divisor, bool white_edges) {
  if (!kernel || divisor == 0) return false;
  const int w = img.width();
  const std::int64_t n = static_cast<std::int64_t>(img.pixel_count());
  std::vector<std::uint8_t> g = grey_values(img);
  if (white_edges) {
    for (int y = 0; y < img.height(); ++y) {
      std::uint8_t* row = g.data() + static_cast<std::size_t>(y) * w;
      for (int x : {0, 1, w - 2, w - 1}) {
        if (x >= 0 && x < w) row[x] = 255;
      }
    }
  }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n), 0);
  convolve(g.data(), out.data(), w + 1, n - w - 1, 1, w, kernel, Quotient(kernel, divisor, g.size()));
  write_grey(img, out.data(), out.size());
  return true;
}

// Low byte of |trunc(x)|, 0 for values that are not numbers.
std::uint8_t low_byte_of_abs_trunc(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 9.0e18) return 0;
  long long t = static_cast<long long>(x);  // cuts toward zero
  if (t < 0) t = -t;
  return static_cast<std::uint8_t>(t & 0xFF);
}

}  // namespace

void clean_image(PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p) {
    if (is_black(p)) {
      fill(p, 5);
    } else if (is_white(p)) {
      p[0] = 247;
      p[1] = 254;
      p[2] = 254;
    }
  });
}

void negative_image(PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(255 - p[0]);
    p[1] = static_cast<std::uint8_t>(255 - p[1]);
    p[2] = static_cast<std::uint8_t>(255 - p[2]);
  });
}

void black_and_white(PackedDib& img, int threshold) {
  // (b + g + r) div 3 > t  <=>  b + g + r > 3t + 2, for sums of 0 to 765.
  const int t = threshold < -1 ? -1 : threshold > 255 ? 255 : threshold;
  const int limit = 3 * t + 2;
  for_each_pixel(img, [limit](std::uint8_t* p) { fill(p, p[0] + p[1] + p[2] > limit ? 255 : 0); });
}

void niveaux_de_gris(PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p) { fill(p, static_cast<std::uint8_t>(grey(p))); });
}

int traite_verre(PackedDib& img, int* pairs) {
  int count = 0;
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* p = img.row(y);
    for (int x = 0; x < img.width(); ++x, p += 3) {
      if (is_black(p)) {
        if (pairs) {
          pairs[2 * count] = x;
          pairs[2 * count + 1] = y;
        }
        ++count;
      } else {
        p[0] = 128;
        p[1] = 0;
        p[2] = 128;
      }
    }
  }
  return count;
}

void histo_gris(const PackedDib& img, int* histogram) {
  if (!histogram) return;
  for (int k = 0; k < 256; ++k) histogram[k] = 0;
  for_each_pixel(img, [histogram](const std::uint8_t* p) { ++histogram[grey(p)]; });
}

void histo_colors(const PackedDib& img, int* red, int* green, int* blue) {
  if (!red || !green || !blue) return;
  for (int k = 0; k < 256; ++k) red[k] = green[k] = blue[k] = 0;
  for_each_pixel(img, [&](const std::uint8_t* p) {
    ++red[p[2]];
    ++green[p[1]];
    ++blue[p[0]];
  });
}

void prepare_masque(PackedDib& img) {
  for_each_pixel(img, [](std::uint8_t* p) { fill(p, p[0] == 255 ? 255 : 0); });
}

void cherche_luminance(PackedDib& img, int threshold) {
  for_each_pixel(img, [threshold](std::uint8_t* p) {
    // trunc(0.299 r + 0.587 g + 0.114 b), computed exactly.
    const int y = (299 * p[2] + 587 * p[1] + 114 * p[0]) / 1000;
    fill(p, static_cast<std::uint8_t>(y < threshold ? 255 : y));
  });
}

void composante_rgb(PackedDib& img, int clear_red, int clear_green, int clear_blue) {
  const bool r = static_cast<std::uint16_t>(clear_red) != 0;
  const bool g = static_cast<std::uint16_t>(clear_green) != 0;
  const bool b = static_cast<std::uint16_t>(clear_blue) != 0;
  for_each_pixel(img, [=](std::uint8_t* p) {
    if (b) p[0] = 0;
    if (g) p[1] = 0;
    if (r) p[2] = 0;
  });
}

void detp(PackedDib& img, int level) {
  for_each_pixel(img, [level](std::uint8_t* p) {
    fill(p, (p[0] == level && p[1] == level && p[2] == level) ? 255 : 0);
  });
}

void two_colors(PackedDib& img, int red, int green, int blue) {
  for_each_pixel(img, [=](std::uint8_t* p) { fill(p, (p[0] == blue && p[1] == green && p[2] == red) ? 255 : 0); });
}

void replace_color(PackedDib& img, int red, int green, int blue, int new_red, int new_green, int new_blue) {
  const auto nb = static_cast<std::uint8_t>(new_blue), ng = static_cast<std::uint8_t>(new_green),
             nr = static_cast<std::uint8_t>(new_red);
  for_each_pixel(img, [=](std::uint8_t* p) {
    if (p[0] == blue && p[1] == green && p[2] == red) {
      p[0] = nb;
      p[1] = ng;
      p[2] = nr;
    }
  });
}

bool masque(PackedDib& first, const PackedDib& second) {
  if (second.pixel_count() < first.pixel_count()) return false;
  if (second.width() == first.width()) {
    for (int y = 0; y < first.height(); ++y) {
      std::uint8_t* p = first.row(y);
      const std::uint8_t* q = second.row(y);
      for (int k = 0; k < 3 * first.width(); ++k) p[k] = static_cast<std::uint8_t>((p[k] + q[k]) / 2);
    }
    return true;
  }
  std::size_t i = 0;
  for_each_pixel(first, [&](std::uint8_t* p) {
    const std::uint8_t* q = second.at_index(i++);
    for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>((p[k] + q[k]) / 2);
  });
  return true;
}

void logarithme(PackedDib& img) {
  // 100 x floor(ln(b + 1)) changes where b + 1 passes e^1 .. e^5; its low
  // byte is what is kept.
  std::uint8_t table[256];
  for (int b = 0; b < 256; ++b) {
    const int steps = b >= 148 ? 5 : b >= 54 ? 4 : b >= 20 ? 3 : b >= 7 ? 2 : b >= 2 ? 1 : 0;
    table[b] = static_cast<std::uint8_t>((100 * steps) & 0xFF);
  }
  for_each_pixel(img, [&table](std::uint8_t* p) {
    p[0] = table[p[0]];
    p[1] = table[p[1]];
    p[2] = table[p[2]];
  });
}

void fonction(PackedDib& img) {
  const double c = std::cos(static_cast<double>(img.height()));
  std::uint8_t blue[256], other[256];
  for (int v = 0; v < 256; ++v) {
    const double t = 128.0 * std::tan(static_cast<double>(v));
    blue[v] = low_byte_of_abs_trunc(1.0 + t);
    other[v] = low_byte_of_abs_trunc(c + t);
  }
  for_each_pixel(img, [&](std::uint8_t* p) {
    p[0] = blue[p[0]];
    p[1] = other[p[1]];
    p[2] = other[p[2]];
  });
}

bool filtre(PackedDib& img, const int* kernel, int divisor) { return grey_filter(img, kernel, divisor, false); }

bool filtre_ex(PackedDib& img, const int* kernel, int divisor) { return grey_filter(img, kernel, divisor, true); }

bool filtre_couleur(PackedDib& img, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return false;
  const std::int64_t w = img.width();
  const std::int64_t n = static_cast<std::int64_t>(img.pixel_count());
  const std::int64_t first = 3 * (w + 1);
  const std::int64_t last = n - first;
  if (first >= last) return true;
  // On the unpadded bytes, channel c of pixel i is byte 3i + c: each channel
  // is convolved with its own neighbours by stepping three bytes at a time.
  const std::vector<std::uint8_t> source = linear_copy(img);
  std::vector<std::uint8_t> result = source;
  convolve(source.data(), result.data(), 3 * first, 3 * last, 3, 3 * w, kernel,
           Quotient(kernel, divisor, source.size()));
  write_linear(img, result.data());
  return true;
}

void gradient(PackedDib& img) {
  static const int kKernel[9] = {-1, -2, 0,  //
                                 0,  0,  1,  //
                                 -1, 2,  2};
  const int w = img.width();
  const std::int64_t n = static_cast<std::int64_t>(img.pixel_count());
  if (n < 4) return;
  std::vector<std::uint8_t> g = grey_values(img);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n), 0);
  convolve(g.data(), out.data(), w + 1, n - w - 1, 1, w, kKernel, Quotient(kKernel, 1, 0));
  write_grey(img, out.data(), static_cast<std::size_t>(n - 3));
}

}  // namespace filters
