// The AVX2 set of the pixel loops, compiled for AVX2 whatever the build's
// baseline; kernels::avx2() is only used once simd::best() has found it.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "imagefilters/pixel_kernels.h"
#include "imagefilters/vec_sse2.h"

// Everything defined from here on is AVX2 code (the shared headers above
// stay at the baseline, so no inline function of theirs is compiled twice
// in two ways).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#elif defined(__GNUC__)
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "imagefilters/vec_avx2.h"

namespace filters::kernels {
namespace level_avx2 {

#include "imagefilters/pixel_kernels.inc"

using S = vec::Avx2;

// A 256-entry table for 32 bytes at a time, from the in-lane 16-entry
// byte shuffle: the 16 rows of 16 entries are each looked up with the low
// four bits of the index, then a tree of blends keeps, bit by bit, the row
// that the high four bits name.
class Lookup {
 public:
  explicit Lookup(const std::uint8_t* table) {
    for (int row = 0; row < 16; ++row) {
      for (int j = 0; j < 16; ++j) rows_[row][j] = rows_[row][16 + j] = table[16 * row + j];
    }
  }

  S::V operator()(S::V x) const {
    const S::V column = S::and_(x, S::set8(15));
    S::V r[16];
    for (int row = 0; row < 16; ++row) r[row] = S::shuffle(S::load(rows_[row]), column);
    // Bit 4 + b of x moved to each byte's top bit picks between rows that
    // differ in bit b of their number.
    S::V pick = _mm256_slli_epi16(x, 3);
    for (int row = 0; row < 16; row += 2) r[row / 2] = _mm256_blendv_epi8(r[row], r[row + 1], pick);
    pick = _mm256_slli_epi16(x, 2);
    for (int row = 0; row < 8; row += 2) r[row / 2] = _mm256_blendv_epi8(r[row], r[row + 1], pick);
    pick = _mm256_slli_epi16(x, 1);
    for (int row = 0; row < 4; row += 2) r[row / 2] = _mm256_blendv_epi8(r[row], r[row + 1], pick);
    return _mm256_blendv_epi8(r[0], r[1], x);
  }

 private:
  std::uint8_t rows_[16][32];
};

void lookup(std::uint8_t* p, std::size_t n, const std::uint8_t* blue_table, const std::uint8_t* other_table) {
  const Lookup blue(blue_table), other(other_table);
  std::size_t k = 0;
  for (; k + S::kBytes <= n; k += S::kBytes, p += 3 * S::kBytes) {
    S::V b, g, r;
    S::load3(p, b, g, r);
    S::store3(p, blue(b), other(g), other(r));
  }
  lookup_pixels(p, n - k, blue_table, other_table);
}

}  // namespace level_avx2

const Table& avx2() {
  using namespace level_avx2;
  static const Table table = {clean<S>,     negate<S>,        sum_above<S>,     grey_values<S>,    grey_in_place<S>,
                              mark_glass<S>, blue_mask<S>,    luminance<S>,     and_channels<S>,   select_colour<S>,
                              replace_colour<S>, average<S>, logarithm<S>,     lookup,            blend<S>,
                              convolve16<S>};
  return table;
}

}  // namespace filters::kernels

#if defined(__clang__)
#pragma clang attribute pop
#elif defined(__GNUC__)
#pragma GCC pop_options
#endif
