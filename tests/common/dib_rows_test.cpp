#include "common/dib_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A picture of DIB rows with its own storage. Pixel values are read and
// written bit by bit: bit k of a row is bit 7 - k % 8 of byte k / 8, pixel x
// the bits x * bit_count onward, the first of them the highest.
struct Picture {
  long long width, height;
  int bits;
  std::vector<std::uint8_t> bytes;

  Picture(long long w, long long h, int b) : width(w), height(h), bits(b), bytes(stride() * h, 0) {}
  std::size_t stride() const { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }
  dib::Rows rows() { return {bytes.data(), width, height, bits}; }

  // y counts rows from the top.
  std::uint32_t get(long long x, long long y) const {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y) * stride();
    std::uint32_t v = 0;
    for (long long k = x * bits; k < (x + 1) * bits; ++k) {
      const bool bit = (bytes[row + k / 8] >> (7 - k % 8)) & 1;
      v = (v << 1) | bit;
    }
    return v;
  }
  void set(long long x, long long y, std::uint32_t v) {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y) * stride();
    for (long long k = (x + 1) * bits - 1; k >= x * bits; --k, v >>= 1) {
      std::uint8_t& b = bytes[row + k / 8];
      b = static_cast<std::uint8_t>((b & ~(1 << (7 - k % 8))) | ((v & 1) << (7 - k % 8)));
    }
  }
};

// Bytes within a pixel keep their order: the pixel value read above is
// their big-endian reading, the same on both sides.
Picture pattern(long long w, long long h, int bits, std::uint32_t seed) {
  Picture p(w, h, bits);
  for (auto& b : p.bytes) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return p;
}

TEST(DibRowBytes, RowsArePaddedToFourBytes) {
  EXPECT_EQ(dib::row_bytes(37, 1), 8u);
  EXPECT_EQ(dib::row_bytes(37, 4), 20u);
  EXPECT_EQ(dib::row_bytes(37, 8), 40u);
  EXPECT_EQ(dib::row_bytes(37, 16), 76u);
  EXPECT_EQ(dib::row_bytes(37, 24), 112u);
  EXPECT_EQ(dib::row_bytes(37, 32), 148u);
  EXPECT_EQ(dib::row_bytes(32, 1), 4u);
  EXPECT_EQ(dib::row_bytes(0, 24), 0u);
  EXPECT_EQ(dib::row_bytes(-1, 24), 0u);
}

TEST(CopyRectangle, EveryDepthAndPlaceOfTheRectangle) {
  const long long w = 37, h = 23;
  struct Rect {
    const char* name;
    long long left, top, width, height;
  };
  const Rect rects[] = {
      {"whole picture", 0, 0, w, h},
      {"inside, odd left column", 3, 5, 27, 15},
      {"one pixel", 36, 22, 1, 1},
      {"past the left and top", -4, -2, 10, 6},
      {"past the right and bottom", 30, 20, 12, 9},
      {"around the picture", -1, -1, w + 2, h + 2},
      {"outside", 40, 0, 5, 5},
  };
  constexpr std::uint32_t kUntouched = 0xA5A5A5A5;
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    Picture from = pattern(w, h, bits, static_cast<std::uint32_t>(bits));
    for (const Rect& r : rects) {
      SCOPED_TRACE(testing::Message() << bits << " bits, " << r.name);
      Picture to(r.width, r.height, bits);
      const std::uint32_t untouched = bits == 32 ? kUntouched : kUntouched & ((1u << bits) - 1);
      for (long long y = 0; y < r.height; ++y)
        for (long long x = 0; x < r.width; ++x) to.set(x, y, untouched);
      dib::copy_rectangle(from.rows(), r.left, r.top, to.rows());
      for (long long y = 0; y < r.height; ++y)
        for (long long x = 0; x < r.width; ++x) {
          const long long sx = r.left + x, sy = r.top + y;
          const bool inside = sx >= 0 && sx < w && sy >= 0 && sy < h;
          ASSERT_EQ(to.get(x, y), inside ? from.get(sx, sy) : untouched) << "(" << x << ", " << y << ")";
        }
    }
  }
}

}  // namespace
