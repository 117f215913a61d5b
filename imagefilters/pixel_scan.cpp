/*
 * Searches rows of 3-byte pixels and returns the address found, or end. find_byte and
 * find_last_byte compare 32 or 16 bytes a step with SSE2 when built for it, then finish byte by
 * byte. The pixel and blue searches call them repeatedly, snapping or rejecting each hit by its
 * offset from begin, then resume past it.
 */
#include "imagefilters/pixel_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters::scan {
namespace {

// Rounds a byte offset down to its pixel's start: offset 7 gives 6, the pixel of bytes 6, 7 and 8.
std::ptrdiff_t pixel_offset(const std::uint8_t* begin, const std::uint8_t* at) { return (at - begin) / 3 * 3; }

bool all_equal(const std::uint8_t* p, std::uint8_t v) { return p[0] == v && p[1] == v && p[2] == v; }

}  // namespace

const std::uint8_t* find_byte(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* p = begin;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(static_cast<char>(value));
  while (end - p >= 32) {
    const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), needle);
    const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), needle);
    const unsigned bits =
        static_cast<unsigned>(_mm_movemask_epi8(a)) | (static_cast<unsigned>(_mm_movemask_epi8(b)) << 16);
    // Bits 0-15 come from the first 16 bytes and 16-31 from the next, so the lowest set bit is the
    // first match: a match only at byte 20 sets bit 20 and returns p + 20.
    if (bits) return p + __builtin_ctz(bits);
    p += 32;
  }
#endif
  while (p < end && *p != value) ++p;
  return p;
}

const std::uint8_t* find_last_byte(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* p = end;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(static_cast<char>(value));
  while (p - begin >= 16) {
    const unsigned bits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 16)), needle)));
    // Only the low 16 bits can be set, so 31 - clz picks the highest, the last match: bits 0x208
    // give clz 22 and p - 16 + 9.
    if (bits) return p - 16 + (31 - __builtin_clz(bits));
    p -= 16;
  }
#endif
  while (p > begin) {
    if (*--p == value) return p;
  }
  // Not finding returns end, not begin; find_last_pixel compares with its own to for that reason.
  return end;
}

const std::uint8_t* find_pixel(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* from = begin;
  while (from < end) {
    const std::uint8_t* hit = find_byte(from, end, value);
    if (hit == end) return end;
    const std::uint8_t* pixel = begin + pixel_offset(begin, hit);
    if (all_equal(pixel, value)) return pixel;
    // The other bytes of a failed pixel cannot make it match, so the search goes on at the next
    // pixel.
    from = pixel + 3;
  }
  return end;
}

const std::uint8_t* find_last_pixel(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* to = end;
  while (to > begin) {
    const std::uint8_t* hit = find_last_byte(begin, to, value);
    if (hit == to) return end;
    const std::uint8_t* pixel = begin + pixel_offset(begin, hit);
    if (all_equal(pixel, value)) return pixel;
    to = pixel;
  }
  return end;
}

const std::uint8_t* find_blue(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* from = begin;
  while (from < end) {
    const std::uint8_t* hit = find_byte(from, end, value);
    if (hit == end) return end;
    // A hit in a green or red byte moves on by one byte only, since a blue byte may follow two
    // bytes later.
    if ((hit - begin) % 3 == 0) return hit;
    from = hit + 1;
  }
  return end;
}

const std::uint8_t* find_blue_not(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value) {
  const std::uint8_t* p = begin;
#if defined(__SSE2__)
  // 48 bytes (16 pixels) a round, so the blue bytes sit at the same bits
  // every time: 0, 3, 6, ... 45.
  const __m128i needle = _mm_set1_epi8(static_cast<char>(value));
  const unsigned long long blue_bits = 0x249249249249ull;
  while (end - p >= 48) {
    unsigned long long equal = 0;
    for (int k = 0; k < 3; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      equal |= static_cast<unsigned long long>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle))))
               << (16 * k);
    }
    const unsigned long long differ = ~equal & blue_bits;
    // A differing blue byte at bit 6 returns p + 6, pixel 2 of the round.
    if (differ) return p + __builtin_ctzll(differ);
    p += 48;
  }
#endif
  while (p < end && *p == value) p += 3;
  // The tail steps whole pixels and can pass end, so the result is brought back to end.
  return p < end ? p : end;
}

}  // namespace filters::scan
