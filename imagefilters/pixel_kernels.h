// The vector loops of the point operations and 3x3 filters, one set per
// instruction level (simd_level.h). Each works on a run of packed pixels
// (blue, green, red bytes one after another) or of plain bytes; the callers
// walk the picture's rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imagefilters/simd_level.h"

namespace filters::kernels {

// A 3x3 kernel and divisor whose sums all lie within -32767..32767, so they
// are made in 16-bit lanes, with the division by the divisor's magnitude d
// (1 <= d <= 65535) as a multiplication (for every 16-bit a):
//   t = (a * magic) >> 16,  a div d = (t + ((a - t) >> shift1)) >> shift2.
struct Taps16 {
  int count = 0;                  // kernel entries other than 0
  std::ptrdiff_t offset[9] = {};  // their source offsets from the centre
  std::int16_t weight[9][16] = {};  // their weights, 16 copies each
  std::uint16_t magic = 0;
  int shift1 = 0;
  int shift2 = 0;
};

// Entries of the per-byte patterns that the channel loops take: one block
// of the widest vectors (32 pixels).
inline constexpr int kPattern = 96;

// The two byte tables of a lookup, blue bytes through the first and green
// and red bytes through the second, with each entry also placed at every
// byte of a 32-bit word: word[t][k][v] is entry v of table t (0 blue, 1 the
// other) shifted to byte k, so four bytes are looked up as one word.
struct ChannelTables {
  ChannelTables(const std::uint8_t* blue_table, const std::uint8_t* other_table) {
    for (int v = 0; v < 256; ++v) {
      blue[v] = blue_table[v];
      other[v] = other_table[v];
      for (int k = 0; k < 4; ++k) {
        word[0][k][v] = static_cast<std::uint32_t>(blue[v]) << (8 * k);
        word[1][k][v] = static_cast<std::uint32_t>(other[v]) << (8 * k);
      }
    }
  }

  std::uint8_t blue[256];
  std::uint8_t other[256];
  std::uint32_t word[2][4][256];
};

struct Table {
  // Black -> (5, 5, 5), then white -> blue 247, green 254, red 254.
  void (*clean)(std::uint8_t* p, std::size_t pixels);
  // Each byte b -> 255 - b.
  void (*negate)(std::uint8_t* p, std::size_t bytes);
  // Three bytes := 255 where blue + green + red > limit, else 0.
  void (*sum_above)(std::uint8_t* p, std::size_t pixels, int limit);
  // grey[k] := (blue + green + red) div 3 of pixel k.
  void (*grey_values)(const std::uint8_t* p, std::size_t pixels, std::uint8_t* grey);
  // Three bytes := their grey value.
  void (*grey_in_place)(std::uint8_t* p, std::size_t pixels);
  // Non-black -> (blue 128, green 0, red 128); each black pixel appends
  // its column (first + its index in the run) and row to pairs, unless
  // pairs is null. Returns the number of black pixels.
  std::size_t (*mark_glass)(std::uint8_t* p, std::size_t pixels, int first, int row, int* pairs);
  // Three bytes := 255 where the blue byte is 255, else 0.
  void (*blue_mask)(std::uint8_t* p, std::size_t pixels);
  // Y = (299 red + 587 green + 114 blue) div 1000; three bytes := 255 where
  // Y < threshold, else Y. threshold lies in 0..256.
  void (*luminance)(std::uint8_t* p, std::size_t pixels, int threshold);
  // Byte k := byte k & mask[k], mask holding kPattern entries that repeat
  // every three.
  void (*and_channels)(std::uint8_t* p, std::size_t pixels, const std::uint8_t* mask);
  // Three bytes := 255 where the pixel is exactly (blue, green, red), else 0.
  void (*select_colour)(std::uint8_t* p, std::size_t pixels, std::uint8_t blue, std::uint8_t green,
                        std::uint8_t red);
  // Pixels exactly (blue, green, red) := to[0..2].
  void (*replace_colour)(std::uint8_t* p, std::size_t pixels, std::uint8_t blue, std::uint8_t green,
                         std::uint8_t red, const std::uint8_t* to);
  // p[k] := (p[k] + q[k]) div 2.
  void (*average)(std::uint8_t* p, const std::uint8_t* q, std::size_t bytes);
  // Each byte b -> the low byte of 100 x floor(ln(b + 1)).
  void (*logarithm)(std::uint8_t* p, std::size_t bytes);
  // Blue bytes through tables.blue, green and red bytes through
  // tables.other.
  void (*lookup)(std::uint8_t* p, std::size_t pixels, const ChannelTables& tables);
  // Byte k := q[k] + ((r[k] + 50 x byte k) x magic >> 16 >> shift), for
  // values that stay below 2^16; q and r hold kPattern entries that repeat
  // every three (one per channel).
  void (*blend)(std::uint8_t* p, std::size_t pixels, const std::uint16_t* q, const std::uint16_t* r,
                std::uint16_t magic, int shift);
  // out[k] := min(255, |sum of weight * src[k + offset]| div d) for
  // k < count; with splat, into the three bytes of pixel k of out.
  void (*convolve16)(const std::uint8_t* src, std::uint8_t* out, std::size_t count, const Taps16& taps,
                     bool splat);
  // For a table of 256 x 256 byte counters, counts[256 r + c] counting the
  // pairs (c, r): by_low[c] += the sum of column c, by_high[r] += the sum of
  // row r; the counters are left at 0.
  void (*pair_sums)(std::uint8_t* counts, std::uint32_t* by_low, std::uint32_t* by_high);
};

const Table& sse2();
const Table& avx2();  // only where simd::best() is kAvx2

// The table of the active level.
inline const Table& active() { return simd::active() == simd::Level::kAvx2 ? avx2() : sse2(); }

}  // namespace filters::kernels
