#include "imagefilters/convolve3x3.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imagefilters/pixel_kernels.h"

namespace filters::conv {
namespace {

using dib::PackedDib;

// The smallest and largest sums of the kernel over values 0..255.
struct Bounds {
  std::int64_t min = 0, max = 0;
};

Bounds bounds(const int* kernel) {
  Bounds b;
  for (int j = 0; j < 9; ++j) (kernel[j] < 0 ? b.min : b.max) += std::int64_t{kernel[j]} * 255;
  return b;
}

std::uint32_t magnitude(int divisor) {
  return divisor < 0 ? 0u - static_cast<std::uint32_t>(divisor) : static_cast<std::uint32_t>(divisor);
}

// Source offset of kernel entry j: entries 0-2 the next row (above on
// screen), 3-5 the same row, 6-8 the row before; left, centre, right.
std::ptrdiff_t offset_of(int j, std::ptrdiff_t dx, std::ptrdiff_t dy) {
  const std::ptrdiff_t row = j < 3 ? dy : j < 6 ? 0 : -dy;
  return row + (j % 3 - 1) * dx;
}

// Division of a by d without a divide instruction (Granlund and
// Montgomery): with l = ceil(log2 d) and m = floor(2^N (2^l - d) / d) + 1,
// t = (m a) >> N and a div d = (t + ((a - t) >> min(l, 1))) >> max(l - 1, 0)
// for every N-bit a. m fits N bits for d <= 2^(N-1).
struct Magic {
  std::uint32_t m;
  int shift1, shift2;
};

Magic magic_for(std::uint32_t d, int bits) {
  int l = 0;
  while ((std::uint64_t{1} << l) < d) ++l;
  const std::uint64_t m = ((std::uint64_t{1} << bits) * ((std::uint64_t{1} << l) - d)) / d + 1;
  return {static_cast<std::uint32_t>(m), std::min(l, 1), std::max(l - 1, 0)};
}

kernels::Taps16 taps16(const int* kernel, int divisor, std::ptrdiff_t dx, std::ptrdiff_t dy) {
  kernels::Taps16 t;
  for (int j = 0; j < 9; ++j) {
    if (kernel[j] == 0) continue;
    t.offset[t.count] = offset_of(j, dx, dy);
    // The sums fit 16 bits, so each weight does too.
    for (std::int16_t& lane : t.weight[t.count]) lane = static_cast<std::int16_t>(kernel[j]);
    ++t.count;
  }
  // |sum| <= 32767: any divisor above that gives 0, as 32768 does.
  const Magic m = magic_for(std::min<std::uint32_t>(magnitude(divisor), 32768), 16);
  t.magic = static_cast<std::uint16_t>(m.m);
  t.shift1 = m.shift1;
  t.shift2 = m.shift2;
  return t;
}

std::uint8_t clamp255(std::uint32_t q) { return static_cast<std::uint8_t>(q > 255 ? 255 : q); }

// The 32-bit sums: every partial sum lies between the kernel's bounds, so
// none overflows.
class Sums32 {
 public:
  Sums32(const int* kernel, int divisor, std::ptrdiff_t dx, std::ptrdiff_t dy) {
    for (int j = 0; j < 9; ++j) {
      weight_[j] = kernel[j];
      offset_[j] = offset_of(j, dx, dy);
    }
    d_ = magic_for(magnitude(divisor), 32);
  }
  std::uint8_t operator()(const std::uint8_t* v) const {
    std::int32_t s = 0;
    for (int j = 0; j < 9; ++j) s += weight_[j] * v[offset_[j]];
    const std::uint32_t a = s < 0 ? 0u - static_cast<std::uint32_t>(s) : static_cast<std::uint32_t>(s);
    // One 32 x 32 -> 64-bit multiply, its high half.
    const std::uint32_t t = static_cast<std::uint32_t>((std::uint64_t{d_.m} * a) >> 32);
    return clamp255((t + ((a - t) >> d_.shift1)) >> d_.shift2);
  }

 private:
  std::int32_t weight_[9];
  std::ptrdiff_t offset_[9];
  Magic d_;
};

// The widest kernels: 64-bit sums and division.
class Sums64 {
 public:
  Sums64(const int* kernel, int divisor, std::ptrdiff_t dx, std::ptrdiff_t dy) : divisor_(divisor) {
    for (int j = 0; j < 9; ++j) {
      weight_[j] = kernel[j];
      offset_[j] = offset_of(j, dx, dy);
    }
  }
  std::uint8_t operator()(const std::uint8_t* v) const {
    std::int64_t s = 0;
    for (int j = 0; j < 9; ++j) s += weight_[j] * v[offset_[j]];
    std::int64_t q = s / divisor_;
    if (q < 0) q = -q;
    return static_cast<std::uint8_t>(q > 255 ? 255 : q);
  }

 private:
  std::int64_t weight_[9];
  std::ptrdiff_t offset_[9];
  std::int64_t divisor_;
};

// Rows of a band in a buffer: the picture's rows first .. first + held - 1
// at stride bytes each, refilled band after band.
class BandRows {
 public:
  BandRows(int band, std::size_t stride) : stride_(stride), buffer_(static_cast<std::size_t>(band + 4) * stride) {}

  // Keeps rows lo .. hi - 1, calling fill(row, destination) for those it
  // did not hold yet (rows are asked for in increasing order).
  template <class Fill>
  void hold(int lo, int hi, Fill fill) {
    if (lo > first_) {
      const int drop = std::min(lo - first_, held_);
      std::memmove(buffer_.data(), buffer_.data() + drop * stride_, (held_ - drop) * stride_);
      first_ += drop;
      held_ -= drop;
      if (held_ == 0) first_ = lo;
    }
    for (int r = first_ + held_; r < hi; ++r, ++held_) fill(r, buffer_.data() + held_ * stride_);
  }

  const std::uint8_t* row(int r) const { return buffer_.data() + (r - first_) * stride_; }

 private:
  std::size_t stride_;
  std::vector<std::uint8_t> buffer_;
  int first_ = 0;
  int held_ = 0;
};

// Rows per band: the buffer stays near 48 KB, small enough for the cache.
int band_rows(std::size_t row_bytes, int height) {
  const int rows = static_cast<int>(std::max<std::size_t>(8, 49152 / std::max<std::size_t>(row_bytes, 1)));
  return std::min(rows, height);
}

// The grey filter with convolve(centre, out, count) writing count results
// into the pixels at out.
template <class Convolve>
void grey_bands(PackedDib& img, bool white_edges, std::size_t written, Convolve convolve) {
  // Pixel indices fit 31 bits (sides up to 32767). The computed range:
  const int w = img.width(), h = img.height(), n = w * h;
  const int lo = w + 1, hi = n - w - 1, last = static_cast<int>(written);
  const kernels::Table& k = kernels::active();
  const int band = band_rows(static_cast<std::size_t>(w), h);
  BandRows rows(band, static_cast<std::size_t>(w));
  for (int y0 = 0; y0 < h; y0 += band) {
    const int y1 = std::min(h, y0 + band);
    rows.hold(std::max(0, y0 - 2), std::min(h, y1 + 2), [&](int r, std::uint8_t* grey) {
      k.grey_values(img.row(r), static_cast<std::size_t>(w), grey);
      if (white_edges) {
        for (int x : {0, 1, w - 2, w - 1}) {
          if (x >= 0 && x < w) grey[x] = 255;
        }
      }
    });
    for (int y = y0; y < y1; ++y) {
      const int i0 = y * w;
      const auto column = [&](int i) { return std::clamp(i - i0, 0, w); };
      const int end = column(last);
      const int xa = std::min(column(lo), end), xb = std::min(column(hi), end);
      // Zeros before and after the computed columns, up to end.
      std::uint8_t* out = img.row(y);
      std::memset(out, 0, 3 * static_cast<std::size_t>(xa));
      if (xa < xb)
        convolve(rows.row(y) + xa, out + 3 * static_cast<std::size_t>(xa), static_cast<std::size_t>(xb - xa));
      const int after = std::max(xa, xb);
      std::memset(out + 3 * static_cast<std::size_t>(after), 0, 3 * static_cast<std::size_t>(end - after));
    }
  }
}

template <class Convolve>
void colour_bands(PackedDib& img, Convolve convolve) {
  const int w = img.width(), h = img.height(), n = w * h;
  const int lo = 3 * (w + 1), hi = n - lo;
  if (lo >= hi) return;
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(w);
  const int band = band_rows(row_bytes, h);
  BandRows rows(band, row_bytes);
  for (int y0 = 0; y0 < h; y0 += band) {
    const int y1 = std::min(h, y0 + band);
    rows.hold(std::max(0, y0 - 2), std::min(h, y1 + 2),
              [&](int r, std::uint8_t* bytes) { std::memcpy(bytes, img.row(r), row_bytes); });
    for (int y = y0; y < y1; ++y) {
      const int i0 = y * w;
      const int xa = std::clamp(lo - i0, 0, w), xb = std::clamp(hi - i0, 0, w);
      if (xa >= xb) continue;
      convolve(rows.row(y) + 3 * static_cast<std::size_t>(xa), img.row(y) + 3 * static_cast<std::size_t>(xa),
               3 * static_cast<std::size_t>(xb - xa));
    }
  }
}

}  // namespace

Width width_for(const int* kernel) {
  const Bounds b = bounds(kernel);
  if (b.min >= -32767 && b.max <= 32767) return Width::k16;
  if (b.min >= INT32_MIN && b.max <= INT32_MAX) return Width::k32;
  return Width::k64;
}

bool grey_filter(PackedDib& img, const int* kernel, int divisor, bool white_edges, std::size_t written) {
  if (!kernel || divisor == 0) return false;
  const std::ptrdiff_t dy = img.width();
  switch (width_for(kernel)) {
    case Width::k16: {
      const kernels::Taps16 taps = taps16(kernel, divisor, 1, dy);
      const kernels::Table& k = kernels::active();
      grey_bands(img, white_edges, written, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        k.convolve16(v, out, count, taps, true);
      });
      break;
    }
    case Width::k32: {
      const Sums32 sums(kernel, divisor, 1, dy);
      grey_bands(img, white_edges, written, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        for (std::size_t x = 0; x < count; ++x, out += 3) out[0] = out[1] = out[2] = sums(v + x);
      });
      break;
    }
    case Width::k64: {
      const Sums64 sums(kernel, divisor, 1, dy);
      grey_bands(img, white_edges, written, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        for (std::size_t x = 0; x < count; ++x, out += 3) out[0] = out[1] = out[2] = sums(v + x);
      });
      break;
    }
  }
  return true;
}

bool colour_filter(PackedDib& img, const int* kernel, int divisor) {
  if (!kernel || divisor == 0) return false;
  const std::ptrdiff_t dy = 3 * static_cast<std::ptrdiff_t>(img.width());
  switch (width_for(kernel)) {
    case Width::k16: {
      const kernels::Taps16 taps = taps16(kernel, divisor, 3, dy);
      const kernels::Table& k = kernels::active();
      colour_bands(img, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        k.convolve16(v, out, count, taps, false);
      });
      break;
    }
    case Width::k32: {
      const Sums32 sums(kernel, divisor, 3, dy);
      colour_bands(img, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        for (std::size_t j = 0; j < count; ++j) out[j] = sums(v + j);
      });
      break;
    }
    case Width::k64: {
      const Sums64 sums(kernel, divisor, 3, dy);
      colour_bands(img, [&](const std::uint8_t* v, std::uint8_t* out, std::size_t count) {
        for (std::size_t j = 0; j < count; ++j) out[j] = sums(v + j);
      });
      break;
    }
  }
  return true;
}

}  // namespace filters::conv
