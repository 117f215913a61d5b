// AVX2 vectors of 32 bytes for the pixel loops (see pixel_kernels.inc), the
// same operations as vec_sse2.h. A block is 32 packed pixels: each 128-bit
// half of the three vectors holds one run of 16 pixels (48 bytes), so the
// in-lane byte shuffles split and join them, and the channel vectors come
// out in pixel order.
//
// Include this file only where AVX2 code generation is switched on (see
// pixel_kernels_avx2.cpp), and call its code only after simd::best() said
// the processor has AVX2.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "imagefilters/vec_sse2.h"

namespace filters::vec {

struct Avx2 {
  using V = __m256i;
  static constexpr int kBytes = 32;
  static constexpr bool kHasNarrower = true;
  using Narrower = Sse2;

  static V load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void store(std::uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static V zero() { return _mm256_setzero_si256(); }
  static V set8(int v) { return _mm256_set1_epi8(static_cast<char>(v)); }
  static V set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static V set32(int v) { return _mm256_set1_epi32(v); }

  static V and_(V a, V b) { return _mm256_and_si256(a, b); }
  static V or_(V a, V b) { return _mm256_or_si256(a, b); }
  static V xor_(V a, V b) { return _mm256_xor_si256(a, b); }
  static V andnot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
  static unsigned movemask(V v) { return static_cast<unsigned>(_mm256_movemask_epi8(v)); }

  static V eq8(V a, V b) { return _mm256_cmpeq_epi8(a, b); }
  static V add8(V a, V b) { return _mm256_add_epi8(a, b); }
  static V sub8(V a, V b) { return _mm256_sub_epi8(a, b); }
  static V max_u8(V a, V b) { return _mm256_max_epu8(a, b); }
  static V avg_u8(V a, V b) { return _mm256_avg_epu8(a, b); }
  // Each 64-bit lane: the sum of |a - b| over its eight bytes.
  static V sad_u8(V a, V b) { return _mm256_sad_epu8(a, b); }

  // 16-bit lanes, per 128-bit half as the SSE2 forms; packus16 and packs16
  // put the halves back in order.
  static V lo16_from(const std::uint16_t* at) {
    return halves(reinterpret_cast<const std::uint8_t*>(at), reinterpret_cast<const std::uint8_t*>(at + 16));
  }
  static V hi16_from(const std::uint16_t* at) {
    return halves(reinterpret_cast<const std::uint8_t*>(at + 8), reinterpret_cast<const std::uint8_t*>(at + 24));
  }
  static V lo16(V v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
  static V hi16(V v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
  static V add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V mullo16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V mulhi_u16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static V max16(V a, V b) { return _mm256_max_epi16(a, b); }
  static V gt16(V a, V b) { return _mm256_cmpgt_epi16(a, b); }
  static V srl16(V v, int n) { return _mm256_srl_epi16(v, _mm_cvtsi32_si128(n)); }
  template <int N>
  static V srli16(V v) { return _mm256_srli_epi16(v, N); }
  static V packus16(V lo, V hi) { return _mm256_packus_epi16(lo, hi); }
  static V packs16(V lo, V hi) { return _mm256_packs_epi16(lo, hi); }
  static V unpacklo16(V a, V b) { return _mm256_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) { return _mm256_unpackhi_epi16(a, b); }

  static V madd16(V a, V b) { return _mm256_madd_epi16(a, b); }
  static V add32(V a, V b) { return _mm256_add_epi32(a, b); }
  template <int N>
  static V srli32(V v) { return _mm256_srli_epi32(v, N); }
  static V packs32(V lo, V hi) { return _mm256_packs_epi32(lo, hi); }

  // Byte k of each half of the result is byte index[k] of the same half of
  // v, or 0 for an index of -1.
  static V shuffle(V v, V index) { return _mm256_shuffle_epi8(v, index); }
  static V indices(const std::int8_t (&k)[16]) {
    const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k));
    return _mm256_broadcastsi128_si256(half);
  }

  // The 32 pixels at p as their blue, green and red bytes.
  static void load3(const std::uint8_t* p, V& b, V& g, V& r) {
    const V x0 = halves(p, p + 48), x1 = halves(p + 16, p + 64), x2 = halves(p + 32, p + 80);
    static constexpr std::int8_t kB0[16] = {0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kB1[16] = {-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kB2[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13};
    static constexpr std::int8_t kG0[16] = {1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kG1[16] = {-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kG2[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14};
    static constexpr std::int8_t kR0[16] = {2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kR1[16] = {-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1};
    static constexpr std::int8_t kR2[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15};
    b = or_(or_(shuffle(x0, indices(kB0)), shuffle(x1, indices(kB1))), shuffle(x2, indices(kB2)));
    g = or_(or_(shuffle(x0, indices(kG0)), shuffle(x1, indices(kG1))), shuffle(x2, indices(kG2)));
    r = or_(or_(shuffle(x0, indices(kR0)), shuffle(x1, indices(kR1))), shuffle(x2, indices(kR2)));
  }

  static void store3(std::uint8_t* p, V b, V g, V r) {
    // Output byte k of each third of a run comes from channel (k mod 3)
    // of pixel k div 3 (counting from the run's start).
    static constexpr std::int8_t kB0[16] = {0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1, 5};
    static constexpr std::int8_t kG0[16] = {-1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1};
    static constexpr std::int8_t kR0[16] = {-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1};
    static constexpr std::int8_t kB1[16] = {-1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10, -1};
    static constexpr std::int8_t kG1[16] = {5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10};
    static constexpr std::int8_t kR1[16] = {-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1};
    static constexpr std::int8_t kB2[16] = {-1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1, -1};
    static constexpr std::int8_t kG2[16] = {-1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1};
    static constexpr std::int8_t kR2[16] = {10, -1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15};
    store_halves(p, p + 48, or_(or_(shuffle(b, indices(kB0)), shuffle(g, indices(kG0))), shuffle(r, indices(kR0))));
    store_halves(p + 16, p + 64,
                 or_(or_(shuffle(b, indices(kB1)), shuffle(g, indices(kG1))), shuffle(r, indices(kR1))));
    store_halves(p + 32, p + 80,
                 or_(or_(shuffle(b, indices(kB2)), shuffle(g, indices(kG2))), shuffle(r, indices(kR2))));
  }

  static void store_splat(std::uint8_t* p, V v) {
    static constexpr std::int8_t k0[16] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    static constexpr std::int8_t k1[16] = {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
    static constexpr std::int8_t k2[16] = {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15};
    store_halves(p, p + 48, shuffle(v, indices(k0)));
    store_halves(p + 16, p + 64, shuffle(v, indices(k1)));
    store_halves(p + 32, p + 80, shuffle(v, indices(k2)));
  }

 private:
  static V halves(const std::uint8_t* low, const std::uint8_t* high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(Sse2::load(low)), Sse2::load(high), 1);
  }
  static void store_halves(std::uint8_t* low, std::uint8_t* high, V v) {
    Sse2::store(low, _mm256_castsi256_si128(v));
    Sse2::store(high, _mm256_extracti128_si256(v, 1));
  }
};

}  // namespace filters::vec
