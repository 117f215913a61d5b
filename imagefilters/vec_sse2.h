// SSE2 vectors of 16 bytes for the pixel loops (see pixel_kernels.inc):
// plain byte and 16-bit operations, and blocks of 16 packed pixels split
// into their blue, green and red bytes and put together again.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace filters::vec {

struct Sse2 {
  using V = __m128i;
  // Bytes of a vector; pixels of a block (three vectors of packed pixels).
  static constexpr int kBytes = 16;
  // The narrower vectors that finish a row, if any.
  static constexpr bool kHasNarrower = false;
  using Narrower = Sse2;

  static V load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void store(std::uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static V zero() { return _mm_setzero_si128(); }
  static V set8(int v) { return _mm_set1_epi8(static_cast<char>(v)); }
  static V set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static V set32(int v) { return _mm_set1_epi32(v); }

  static V and_(V a, V b) { return _mm_and_si128(a, b); }
  static V or_(V a, V b) { return _mm_or_si128(a, b); }
  static V xor_(V a, V b) { return _mm_xor_si128(a, b); }
  static V andnot(V a, V b) { return _mm_andnot_si128(a, b); }  // ~a & b
  // Bytes of a where mask is set, of b elsewhere.
  static V select(V mask, V a, V b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
  static unsigned movemask(V v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }

  static V eq8(V a, V b) { return _mm_cmpeq_epi8(a, b); }
  static V add8(V a, V b) { return _mm_add_epi8(a, b); }
  static V sub8(V a, V b) { return _mm_sub_epi8(a, b); }
  static V max_u8(V a, V b) { return _mm_max_epu8(a, b); }
  static V avg_u8(V a, V b) { return _mm_avg_epu8(a, b); }
  // Each 64-bit lane: the sum of |a - b| over its eight bytes.
  static V sad_u8(V a, V b) { return _mm_sad_epu8(a, b); }

  // 16-bit lanes.
  // 16-bit constants for the lanes of lo16 and hi16 of the vector whose
  // first byte is byte 0 of a table with one 16-bit entry per byte.
  static V lo16_from(const std::uint16_t* at) { return load(reinterpret_cast<const std::uint8_t*>(at)); }
  static V hi16_from(const std::uint16_t* at) { return load(reinterpret_cast<const std::uint8_t*>(at + 8)); }
  static V lo16(V v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
  static V hi16(V v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
  static V add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  static V mullo16(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V mulhi_u16(V a, V b) { return _mm_mulhi_epu16(a, b); }
  static V max16(V a, V b) { return _mm_max_epi16(a, b); }
  static V gt16(V a, V b) { return _mm_cmpgt_epi16(a, b); }
  static V srl16(V v, int n) { return _mm_srl_epi16(v, _mm_cvtsi32_si128(n)); }
  template <int N>
  static V srli16(V v) { return _mm_srli_epi16(v, N); }
  static V packus16(V lo, V hi) { return _mm_packus_epi16(lo, hi); }
  static V packs16(V lo, V hi) { return _mm_packs_epi16(lo, hi); }
  static V unpacklo16(V a, V b) { return _mm_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) { return _mm_unpackhi_epi16(a, b); }

  // 32-bit lanes.
  static V madd16(V a, V b) { return _mm_madd_epi16(a, b); }
  static V add32(V a, V b) { return _mm_add_epi32(a, b); }
  template <int N>
  static V srli32(V v) { return _mm_srli_epi32(v, N); }
  static V packs32(V lo, V hi) { return _mm_packs_epi32(lo, hi); }

  // The 16 pixels at p as their blue, green and red bytes. Four rounds of
  // one fixed interleaving take 48 bytes from pixel order to channel order.
  static void load3(const std::uint8_t* p, V& b, V& g, V& r) {
    V x0 = load(p), x1 = load(p + 16), x2 = load(p + 32);
    for (int round = 0; round < 4; ++round) {
      const V y0 = _mm_unpacklo_epi8(x0, _mm_unpackhi_epi64(x1, x1));
      const V y1 = _mm_unpacklo_epi8(_mm_unpackhi_epi64(x0, x0), x2);
      const V y2 = _mm_unpacklo_epi8(x1, _mm_unpackhi_epi64(x2, x2));
      x0 = y0;
      x1 = y1;
      x2 = y2;
    }
    b = x0;
    g = x1;
    r = x2;
  }

  // The reverse: four rounds of the inverse step, each taking the even and
  // odd bytes of its inputs apart.
  static void store3(std::uint8_t* p, V b, V g, V r) {
    const V low = _mm_set1_epi16(0x00FF);
    for (int round = 0; round < 4; ++round) {
      const V x0 = _mm_packus_epi16(_mm_and_si128(b, low), _mm_and_si128(g, low));
      const V x1 = _mm_packus_epi16(_mm_and_si128(r, low), _mm_srli_epi16(b, 8));
      const V x2 = _mm_packus_epi16(_mm_srli_epi16(g, 8), _mm_srli_epi16(r, 8));
      b = x0;
      g = x1;
      r = x2;
    }
    store(p, b);
    store(p + 16, g);
    store(p + 32, r);
  }

  // The 16 pixels at p each take value v in their three bytes.
  static void store_splat(std::uint8_t* p, V v) { store3(p, v, v, v); }
};

}  // namespace filters::vec
