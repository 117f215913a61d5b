/*
 * Checks that bmp_layout and unpack_bmp accept uncompressed 24-bit BMP files with several header
 * sizes, an optional gap before the rows and either row order, and refuse malformed or unsupported
 * ones. make_bmp writes each file by hand from a BmpShape and gives every pixel a value derived
 * from its stored position. load runs the two calls in order: bmp_layout checks the bytes and
 * yields a layout, then unpack_bmp copies the rows into a PackedDib. expect_pixels rebuilds each
 * expected value to check every pixel and where it lands.
 */
#include "lenscontour/bmp_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/test_images.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v little-endian, low byte first, as BMP header fields are stored; put32 does the same
// over four bytes.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// The defaults describe a valid 2 x 2 file with a 40-byte header; a negative height marks a
// top-down file.
struct BmpShape {
  std::uint32_t header_size = 40;
  std::int32_t width = 2;
  std::int32_t height = 2;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;
  std::size_t gap = 0;  // bytes between header and rows (a colour table)
  // When false, the bits-offset field is written as 0.
  bool bits_offset_points_past_gap = true;
};

// A file written by hand: pixel (x, y) of stored row y (as stored, first
// row first) is (b, g, r) = (x, y, 100 + x + y); rows padded to four bytes.
Bytes make_bmp(const BmpShape& s) {
  const std::size_t rows = static_cast<std::size_t>(s.height < 0 ? -s.height : s.height);
  // Each row holds 3 bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes in a
  // 16-byte stride, and width 592 gives 1776 with no padding.
  const std::size_t stride = (static_cast<std::size_t>(s.width) * 3 + 3) / 4 * 4;
  const std::size_t offset = 14 + s.header_size + s.gap;
  // 0xEE fills the gap and the row padding, so reading either as pixel data would fail the checks.
  Bytes b(offset + stride * rows, 0xEE);
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, static_cast<std::uint32_t>(b.size()));
  put32(b, 6, 0);
  put32(b, 10, static_cast<std::uint32_t>(s.bits_offset_points_past_gap ? offset : 0));
  put32(b, 14, s.header_size);
  // A 12-byte core header keeps width, height, planes and bit count as 16-bit fields; longer
  // headers use 32-bit width and height.
  if (s.header_size == 12) {
    put16(b, 18, static_cast<std::uint32_t>(s.width));
    put16(b, 20, static_cast<std::uint32_t>(s.height));
    put16(b, 22, 1);
    put16(b, 24, s.bits);
  } else {
    // The rest of a longer header is zeroed, and compression is written only when the header
    // reaches byte 34.
    for (std::size_t i = 18; i < 14 + s.header_size; ++i) b[i] = 0;
    put32(b, 18, static_cast<std::uint32_t>(s.width));
    put32(b, 22, static_cast<std::uint32_t>(s.height));
    put16(b, 26, 1);
    put16(b, 28, s.bits);
    if (s.header_size >= 20) put32(b, 30, s.compression);
  }
  for (std::size_t y = 0; y < rows; ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(s.width); ++x) {
      std::uint8_t* p = &b[offset + y * stride + 3 * x];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      // Values are cast to a byte, so wide pictures wrap: column 300 stores 44.
      p[2] = static_cast<std::uint8_t>(100 + x + y);
    }
  }
  return b;
}

std::optional<dib::PackedDib> load(const Bytes& file) {
  const auto layout = tracol::bmp_layout(file.data(), file.size());
  // unpack_bmp is called only with a layout that bmp_layout accepted.
  if (!layout) return std::nullopt;
  return tracol::unpack_bmp(*layout, file.data());
}

// Checks every pixel: stored row y is picture row y (bottom-up files) or
// height - 1 - y (top-down files).
void expect_pixels(const dib::PackedDib& img, int width, int height, bool top_down) {
  ASSERT_EQ(img.width(), width);
  ASSERT_EQ(img.height(), height);
  for (int y = 0; y < height; ++y) {
    // A top-down file stores the top picture row first, which is row height - 1 here.
    const int row = top_down ? height - 1 - y : y;
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(img.get(x, row), (dib::Bgr{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                           static_cast<std::uint8_t>(100 + x + y)}))
          << x << "," << y;
    }
  }
}

TEST(LoadBmp, ReadsTheFilesItServes) {
  struct Row {
    const char* name;
    BmpShape shape;
  };
  // Shapes give header size, width and height, then bits, compression, gap and the offset flag.
  const Row rows[] = {
      {"592 wide, rows need no padding", {40, 592, 3}},
      {"5 wide, padded rows", {40, 5, 4}},
      {"core header", {12, 7, 3}},
      {"16-byte header", {16, 3, 2}},
      {"124-byte header", {124, 6, 5}},
      {"colour table before the rows", {40, 3, 3, 24, 0, 8, true}},
      {"no bits offset", {40, 3, 3, 24, 0, 0, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto img = load(make_bmp(row.shape));
    ASSERT_TRUE(img);
    expect_pixels(*img, row.shape.width, row.shape.height, false);
  }
}

TEST(LoadBmp, TopDownFilesAreTurnedRightWayUp) {
  BmpShape shape;
  shape.width = 5;
  shape.height = -3;
  const auto img = load(make_bmp(shape));
  ASSERT_TRUE(img);
  expect_pixels(*img, 5, 3, true);
}

TEST(LoadBmp, TheLastRowMayLackItsPadding) {
  BmpShape shape;
  shape.width = 5;
  shape.height = 2;
  Bytes file = make_bmp(shape);
  // Width 5 leaves one padding byte at the end of the last row; dropping it, with the size field
  // updated to match, still loads.
  file.resize(file.size() - 1);
  put32(file, 2, static_cast<std::uint32_t>(file.size()));
  ASSERT_TRUE(load(file));
  // A second byte cuts into the last pixel's red value, so the file is refused.
  file.resize(file.size() - 1);
  put32(file, 2, static_cast<std::uint32_t>(file.size()));
  EXPECT_FALSE(load(file));
}

TEST(LoadBmp, RefusesWhatItDoesNotServe) {
  struct Row {
    const char* name;
    Bytes file;
  };
  std::vector<Row> rows;
  auto with = [&](const char* name, auto change) {
    // Each case starts from a valid 4 x 4 file, 102 bytes with 12-byte rows and no padding, and
    // changes one field or byte.
    Bytes file = make_bmp({40, 4, 4});
    change(file);
    rows.push_back({name, file});
  };
  with("not BM", [](Bytes& f) { f[1] = 'A'; });
  with("shorter than its file size", [](Bytes& f) { f.pop_back(); });
  with("file size 0", [](Bytes& f) { put32(f, 2, 0); });
  // Cutting 13 from the size field drops more than one whole 12-byte row.
  with("file size cuts the rows", [](Bytes& f) { put32(f, 2, static_cast<std::uint32_t>(f.size() - 13)); });
  with("file size cuts the header", [](Bytes& f) { put32(f, 2, 30); });
  // Header sizes 12 and 16 load above, but 13 and 11 are refused.
  with("header size 13", [](Bytes& f) { put32(f, 14, 13); });
  with("header size 11", [](Bytes& f) { put32(f, 14, 11); });
  with("header size 0", [](Bytes& f) { put32(f, 14, 0); });
  with("header size past the file", [](Bytes& f) { put32(f, 14, 4000); });
  with("8 bits", [](Bytes& f) { put16(f, 28, 8); });
  with("32 bits", [](Bytes& f) { put16(f, 28, 32); });
  with("run-length", [](Bytes& f) { put32(f, 30, 1); });
  with("width 0", [](Bytes& f) { put32(f, 18, 0); });
  with("negative width", [](Bytes& f) { put32(f, 18, static_cast<std::uint32_t>(-4)); });
  with("height 0", [](Bytes& f) { put32(f, 22, 0); });
  with("width 40000", [](Bytes& f) { put32(f, 18, 40000); });
  with("height far too large", [](Bytes& f) { put32(f, 22, 0x7FFFFFFF); });
  // 0x80000000 is the most negative 32-bit height, whose negation does not fit in 32 bits.
  with("most negative height", [](Bytes& f) { put32(f, 22, 0x80000000u); });
  rows.push_back({"empty", {}});
  // Fourteen bytes hold the signature, a size field matching them and an offset of 54, but no info
  // header.
  rows.push_back({"file header only", {'B', 'M', 14, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(tracol::bmp_layout(row.file.data(), row.file.size()));
  }
  // A null buffer is refused even with a non-zero size.
  EXPECT_FALSE(tracol::bmp_layout(nullptr, 100));
}

}  // namespace
