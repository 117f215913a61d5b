#include "imagefilters/channel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

ChannelBlend::ChannelBlend(unsigned t, unsigned divisor, std::uint32_t colour) {
  const unsigned component[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
  // The tables step the quotient instead of dividing 768 times.
  for (int c = 0; c < 3; ++c) {
    const unsigned numerator = t * component[c];
    unsigned q = numerator / divisor;
    unsigned r = numerator % divisor;
    for (int p = 0; p < 256; ++p) {
      table_[c][p] = static_cast<std::uint8_t>(q);
      r += 50;
      while (r >= divisor) {
        r -= divisor;
        ++q;
      }
    }
  }
#if defined(__SSE2__)
  // Dividing r + 50*P (below 2^16 for the usual weights) by divisor with a
  // multiply: magic = ceil(2^(16 + shift) / divisor) with 2^shift <
  // divisor <= 2^(shift + 1). Kept only when every byte gives the table's
  // value.
  if (divisor + 50u * 255u >= 65536u) return;
  unsigned shift = 0;
  while ((2u << shift) < divisor) ++shift;
  const unsigned long long magic = ((1ull << (16 + shift)) + divisor - 1) / divisor;
  if (magic >= 65536u) return;
  for (int c = 0; c < 3; ++c) {
    const unsigned numerator = t * component[c];
    if (numerator / divisor > 255) return;
    q_[c] = static_cast<std::uint16_t>(numerator / divisor);
    r_[c] = static_cast<std::uint16_t>(numerator % divisor);
    for (unsigned p = 0; p < 256; ++p) {
      const unsigned x = r_[c] + 50 * p;
      if (q_[c] + (((x * magic) >> 16) >> shift) != table_[c][p]) return;
    }
  }
  shift_ = shift;
  magic_ = static_cast<std::uint16_t>(magic);
  vector_ = true;
#endif
}

void ChannelBlend::pixels(std::uint8_t* p, std::size_t count) const {
  std::size_t done = 0;
#if defined(__SSE2__)
  if (vector_) {
    // 16 pixels (48 bytes) a round: six vectors of eight 16-bit lanes, the
    // lanes' channels repeating every three. phase k's lane j holds
    // channel (k + j) mod 3; the vector at byte offset o has phase o mod 3.
    __m128i q[3], r[3];
    for (int k = 0; k < 3; ++k) {
      alignas(16) std::uint16_t qs[8], rs[8];
      for (int j = 0; j < 8; ++j) {
        qs[j] = q_[(k + j) % 3];
        rs[j] = r_[(k + j) % 3];
      }
      q[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(qs));
      r[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(rs));
    }
    const __m128i fifty = _mm_set1_epi16(50);
    const __m128i magic = _mm_set1_epi16(static_cast<short>(magic_));
    const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(shift_));
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i bytes, int k) {
      const __m128i x = _mm_add_epi16(r[k], _mm_mullo_epi16(bytes, fifty));
      return _mm_add_epi16(q[k], _mm_srl_epi16(_mm_mulhi_epu16(x, magic), shift));
    };
    // Phases of the vectors at byte offsets 0, 8, 16, 24, 32, 40.
    static const int phase[6] = {0, 2, 1, 0, 2, 1};
    for (; done + 16 <= count; done += 16) {
      std::uint8_t* at = p + 3 * done;
      for (int v = 0; v < 3; ++v) {
        __m128i* slot = reinterpret_cast<__m128i*>(at + 16 * v);
        const __m128i in = _mm_loadu_si128(slot);
        const __m128i lo = blend(_mm_unpacklo_epi8(in, zero), phase[2 * v]);
        const __m128i hi = blend(_mm_unpackhi_epi8(in, zero), phase[2 * v + 1]);
        _mm_storeu_si128(slot, _mm_packus_epi16(lo, hi));
      }
    }
  }
#endif
  for (std::uint8_t* at = p + 3 * done; done < count; ++done, at += 3) pixel(at);
}

}  // namespace filters
