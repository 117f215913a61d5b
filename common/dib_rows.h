// Rows of a DIB as GetDIBits and SetDIBits exchange them, and the copy of a
// rectangle between two such pictures: how a bitmap that GDI cannot select
// is still copied.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dib {

// Bottom-up rows, each padded to four bytes, of pixels of 1, 4, 8, 16, 24
// or 32 bits; below 8 bits the leftmost pixel sits in the highest bits of
// its byte.
struct Rows {
  std::uint8_t* bits;
  long long width;
  long long height;
  int bit_count;
};

// Bytes of one row; 0 when that does not fit in memory.
std::size_t row_bytes(long long width, int bit_count);

// Pixel (x, y) of to, rows from the top, takes pixel (left + x, top + y) of
// from wherever that lies inside from; the other pixels of to are left as
// they are. Both have the same bit count.
void copy_rectangle(const Rows& from, long long left, long long top, const Rows& to);

}  // namespace dib
