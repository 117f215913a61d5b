#include "imagefilters/region_marks.h"

#include <algorithm>
#include <cstdint>

#include "imagefilters/pixel_scan.h"
#include "imagefilters/simd_level.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 code is compiled in where the compiler can target it per function;
// it runs only on a processor that has it.
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define FILTERS_HAVE_AVX2 1
#include <immintrin.h>
#else
#define FILTERS_HAVE_AVX2 0
#endif

namespace filters {

namespace {

#if defined(__SSE2__)
__m128i load16(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// Marks five pixels a round while at least seven are left, and returns how
// many it marked. Each round takes the sums of three bytes from every byte
// position of 16 bytes, keeps them where a pixel starts and spreads them
// over the pixel's bytes. The next round's bytes are loaded before this
// round's store, so no load waits on a store that overlaps it; the loads
// reach two bytes past the round, so the last pixels go the slow way.
std::size_t mark_sums_sse2(std::uint8_t* p, std::size_t count, int lo, int hi) {
  std::size_t done = 0;
  if (count <= 6) return 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_set1_epi16(static_cast<short>(lo));
  const __m128i minus_one = _mm_set1_epi8(-1);
  // sum - lo saturated to a signed byte lies in 0..hi - lo exactly when the
  // sum does in lo..hi (hi - lo is below 127).
  const __m128i width = _mm_set1_epi8(static_cast<char>(hi - lo + 1));
  const __m128i starts = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
  const __m128i ours = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0);
  __m128i a = load16(p), b = load16(p + 1), c = load16(p + 2);
  for (; done + 6 < count; done += 5) {
    std::uint8_t* at = p + 3 * done;
    const __m128i s_lo = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                       _mm_unpacklo_epi8(c, zero));
    const __m128i s_hi = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)),
                                       _mm_unpackhi_epi8(c, zero));
    const __m128i d = _mm_packs_epi16(_mm_sub_epi16(s_lo, low), _mm_sub_epi16(s_hi, low));
    __m128i in = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi8(d, minus_one), _mm_cmpgt_epi8(width, d)), starts);
    in = _mm_or_si128(in, _mm_or_si128(_mm_slli_si128(in, 1), _mm_slli_si128(in, 2)));
    if (done + 11 < count) {
      // Byte 15 gets the next pixel's value, computed again next round.
      a = load16(at + 15);
      b = load16(at + 16);
      c = load16(at + 17);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_xor_si128(in, minus_one));
    } else {
      // The slow way reads byte 15 still: it keeps its own value.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                       _mm_or_si128(_mm_andnot_si128(in, ours), _mm_andnot_si128(ours, a)));
    }
  }
  return done;
}
#endif

#if FILTERS_HAVE_AVX2
// The 16 bytes from at below, the 16 from at + 15 above.
__attribute__((target("avx2"))) inline __m256i load_halves(const std::uint8_t* at) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(load16(at)), load16(at + 15), 1);
}

// The same rounds on both halves of a 32-byte register: the upper half
// works on the 16 bytes that start where the lower half's five pixels end,
// so a round marks ten pixels while at least eleven are left. Byte 15 of
// the upper half (the first byte of the pixel after the round) keeps its own
// value: the next round or the slower ways read it again.
__attribute__((target("avx2"))) std::size_t mark_sums_avx2(std::uint8_t* p, std::size_t count, int lo, int hi) {
  std::size_t done = 0;
  if (count < 11) return 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = _mm256_set1_epi16(static_cast<short>(lo));
  const __m256i minus_one = _mm256_set1_epi8(-1);
  const __m256i width = _mm256_set1_epi8(static_cast<char>(hi - lo + 1));
  const __m256i starts = _mm256_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1,  //
                                          -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
  const __m256i kept = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  __m256i a = load_halves(p), b = load_halves(p + 1), c = load_halves(p + 2);
  for (; done + 11 <= count; done += 10) {
    std::uint8_t* at = p + 3 * done;
    const __m256i s_lo = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero)), _mm256_unpacklo_epi8(c, zero));
    const __m256i s_hi = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero)), _mm256_unpackhi_epi8(c, zero));
    const __m256i d = _mm256_packs_epi16(_mm256_sub_epi16(s_lo, low), _mm256_sub_epi16(s_hi, low));
    __m256i in =
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi8(d, minus_one), _mm256_cmpgt_epi8(width, d)), starts);
    in = _mm256_or_si256(in, _mm256_or_si256(_mm256_slli_si256(in, 1), _mm256_slli_si256(in, 2)));
    const __m256i out = _mm256_blendv_epi8(_mm256_xor_si256(in, minus_one), a, kept);
    if (done + 21 <= count) {
      a = load_halves(at + 30);
      b = load_halves(at + 31);
      c = load_halves(at + 32);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_castsi256_si128(out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 15), _mm256_extracti128_si256(out, 1));
  }
  return done;
}
#endif

// Writes 0 into the three bytes of each of count pixels from p whose byte
// sum lies in [lo, hi], 255 into the others.
void mark_sums_in(std::uint8_t* p, std::size_t count, int lo, int hi) {
  std::size_t done = 0;
#if FILTERS_HAVE_AVX2
  if (simd::active() == simd::Level::kAvx2) done = mark_sums_avx2(p, count, lo, hi);
#endif
#if defined(__SSE2__)
  done += mark_sums_sse2(p + 3 * done, count - done, lo, hi);
#endif
  for (std::uint8_t* at = p + 3 * done; done < count; ++done, at += 3) {
    const int sum = at[0] + at[1] + at[2];
    at[0] = at[1] = at[2] = (sum >= lo && sum <= hi) ? 0 : 255;
  }
}

}  // namespace

bool cherche_identique(dib::PackedDib& img, int x, int y) {
  const long long w = img.width(), h = img.height();
  const long long index = (h - y + 1) * w - x;
  if (index < 0 || index >= w * h) return false;
  const std::uint8_t* ref = img.at_index(static_cast<std::size_t>(index));
  const int g = (ref[0] + ref[1] + ref[2]) / 3;
  // g - 10 < sum div 3 < g + 10 holds exactly for the sums 3(g - 9) to
  // 3(g + 9) + 2: no division per pixel.
  for (int row = 0; row < img.height(); ++row) {
    mark_sums_in(img.row(row), static_cast<std::size_t>(img.width()), 3 * (g - 9), 3 * (g + 9) + 2);
  }
  return true;
}

void detect_poly(dib::PackedDib& img, int x0, int x1, int y0, int y1) {
  const int w = img.width(), h = img.height();
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, w - 1);
  y1 = std::min(y1, h - 1);
  if (x0 > x1) return;
  // A pixel turned grey keeps a blue byte above 120, so changing pixels in
  // place leaves every later test as it was: the order of the scan does
  // not matter, and rows are taken bottom to top for the cache.
  const auto high = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && img.at(x, y)[0] > 120; };
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* row = img.row(y);
    const std::uint8_t* end = img.at(x1 + 1, y);
    for (const std::uint8_t* at = scan::find_blue(img.at(x0, y), end, 255); at != end;
         at = scan::find_blue(at + 3, end, 255)) {
      const int x = static_cast<int>((at - row) / 3);
      if (!(high(x - 1, y) && high(x + 1, y) && high(x, y - 1) && high(x, y + 1))) {
        std::uint8_t* p = row + 3 * x;
        p[0] = p[1] = p[2] = 128;
      }
    }
  }
}

}  // namespace filters
