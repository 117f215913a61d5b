// The AVX2 set of the pixel loops, compiled for AVX2 whatever the build's
// baseline; kernels::avx2() is only used once simd::best() has found it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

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
// that the high four bits name. N vectors go through one table together,
// sharing the loads of its rows.
template <int N>
struct Bytes {
  S::V v[N];
};

class Lookup {
 public:
  explicit Lookup(const std::uint8_t* table) {
    for (int row = 0; row < 16; ++row) {
      for (int j = 0; j < 16; ++j) rows_[row][j] = rows_[row][16 + j] = table[16 * row + j];
    }
  }

  template <int N>
  Bytes<N> operator()(const Bytes<N>& x) const {
    // Bit 4 + b of x moved to each byte's top bit picks between rows that
    // differ in bit b of their number; the tree is walked depth first, so
    // few values are alive at a time.
    Picks<N> p;
    for (int i = 0; i < N; ++i) {
      p.column[i] = S::and_(x.v[i], S::set8(15));
      p.bit[0][i] = _mm256_slli_epi16(x.v[i], 3);
      p.bit[1][i] = _mm256_slli_epi16(x.v[i], 2);
      p.bit[2][i] = _mm256_slli_epi16(x.v[i], 1);
      p.bit[3][i] = x.v[i];
    }
    return tree<N, 16>(0, p);
  }

 private:
  template <int N>
  struct Picks {
    S::V column[N];
    S::V bit[4][N];
  };

  // The rows first .. first + Count - 1, narrowed to one by the bits below
  // log2(Count).
  template <int N, int Count>
  Bytes<N> tree(int first, const Picks<N>& p) const {
    Bytes<N> r;
    if constexpr (Count == 2) {
      const S::V a = S::load(rows_[first]), b = S::load(rows_[first + 1]);
      for (int i = 0; i < N; ++i) {
        r.v[i] = _mm256_blendv_epi8(S::shuffle(a, p.column[i]), S::shuffle(b, p.column[i]), p.bit[0][i]);
      }
    } else {
      constexpr int kLevel = Count == 4 ? 1 : Count == 8 ? 2 : 3;
      const Bytes<N> low = tree<N, Count / 2>(first, p), high = tree<N, Count / 2>(first + Count / 2, p);
      for (int i = 0; i < N; ++i) r.v[i] = _mm256_blendv_epi8(low.v[i], high.v[i], p.bit[kLevel][i]);
    }
    return r;
  }

  std::uint8_t rows_[16][32];
};

void lookup(std::uint8_t* p, std::size_t n, const ChannelTables& tables) {
  // The vector lookups keep the shuffle and blend units busy, the word
  // lookups the loads and the integer units: each round does 32 pixels of
  // the run's first part with vectors and, beside them, 16 pixels of its
  // second part with words (the share that measured fastest).
  constexpr std::size_t kVectorPixels = S::kBytes, kWordPixels = 16;
  const std::size_t rounds = n / (kVectorPixels + kWordPixels);
  std::uint8_t* words = p + 3 * kVectorPixels * rounds;
  const Lookup blue(tables.blue), other(tables.other);
  for (std::size_t i = 0; i < rounds; ++i, p += 3 * kVectorPixels) {
    S::V b, g, r;
    S::load3(p, b, g, r);
    const Bytes<2> gr = other(Bytes<2>{{g, r}});
    S::store3(p, blue(Bytes<1>{{b}}).v[0], gr.v[0], gr.v[1]);
    for (std::size_t j = 0; j < kWordPixels; j += 4, words += 12) lookup_words(words, tables);
  }
  // The rest with the baseline's loop, which this file's code generation
  // would otherwise turn into slow vector gathers.
  sse2().lookup(words, n - (kVectorPixels + kWordPixels) * rounds, tables);
}

}  // namespace level_avx2

const Table& avx2() {
  using namespace level_avx2;
  static const Table table = make_table<S>(lookup);
  return table;
}

}  // namespace filters::kernels

#if defined(__clang__)
#pragma clang attribute pop
#elif defined(__GNUC__)
#pragma GCC pop_options
#endif
