/*
 * Copies a clipped rectangle of pixels between two bottom-up DIB row buffers of the same bit
 * depth. row_bytes gives the padded row size, and row_from_top uses it to address rows counted
 * from the top. copy_pixels moves whole bytes at 8 bits or more, and moves each pixel's bits
 * separately below that.
 */
#include "common/dib_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dib {
namespace {

std::uint8_t* row_from_top(const Rows& dib, long long y) {
  // Rows are stored bottom-up, so row y from the top sits at index height - 1 - y.
  return dib.bits + static_cast<std::size_t>(dib.height - 1 - y) * row_bytes(dib.width, dib.bit_count);
}

// count pixels from column from_x of one row to column to_x of another.
void copy_pixels(const std::uint8_t* from, long long from_x, std::uint8_t* to, long long to_x, long long count,
                 int bits) {
  if (bits >= 8) {
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    std::memcpy(to + static_cast<std::size_t>(to_x) * bytes, from + static_cast<std::size_t>(from_x) * bytes,
                static_cast<std::size_t>(count) * bytes);
    return;
  }
  const int per_byte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  for (long long i = 0; i < count; ++i) {
    const long long fx = from_x + i, tx = to_x + i;
    // For 4 bits, pixel 5 lies in byte 2 with shift 8 - 4 * 2 = 0, which is the low nibble.
    const int from_shift = 8 - bits * static_cast<int>(fx % per_byte + 1);
    const int to_shift = 8 - bits * static_cast<int>(tx % per_byte + 1);
    const unsigned value = (from[fx / per_byte] >> from_shift) & mask;
    std::uint8_t& out = to[tx / per_byte];
    // Only the target pixel's bits are replaced; its neighbours in the same byte are kept.
    out = static_cast<std::uint8_t>((out & ~(mask << to_shift)) | (value << to_shift));
  }
}

}  // namespace

std::size_t row_bytes(long long width, int bit_count) {
  if (width < 0 || bit_count < 1 || bit_count > 32) return 0;
  const unsigned long long bytes = (static_cast<unsigned long long>(width) * bit_count + 31) / 32 * 4;
  return bytes <= SIZE_MAX ? static_cast<std::size_t>(bytes) : 0;
}

void copy_rectangle(const Rows& from, long long left, long long top, const Rows& to) {
  // The rectangle's columns and rows that lie inside from, in from's terms.
  const long long x0 = std::max(left, 0LL), x1 = std::min(left + to.width, from.width);
  const long long y0 = std::max(top, 0LL), y1 = std::min(top + to.height, from.height);
  // When the rectangle misses from horizontally, x0 >= x1 and no row is copied.
  for (long long y = y0; y < y1 && x0 < x1; ++y) {
    copy_pixels(row_from_top(from, y), x0, row_from_top(to, y - top), x0 - left, x1 - x0, from.bit_count);
  }
}

}  // namespace dib
