/*
 * Checks the BMP reader against files assembled byte by byte, and the writer against exact bytes.
 * make_file builds a 14-byte file header and a 40-byte or longer info header, followed by optional
 * masks, a four-byte-per-entry palette and the pixel rows. The offset and file size are computed
 * from what was actually written. The reader returns pixels as a packed 24-bit picture with rows
 * from the bottom, so px turns a row counted from the top into that order. Read tests cover row
 * padding, top-down rows, 1-, 4- and 8-bit palettes, 16- and 32-bit pixels and the 12-byte core
 * header. They also cover a list of malformed files that must be refused. Write tests pin the
 * layout of a 1x1 file and round-trip every row padding.
 */
#include "common/bmp_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/test_images.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, as every BMP field is stored.
void put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back((v >> (8 * k)) & 0xFF);
}

// A BMP file assembled field by field: info header of header_size bytes
// (40 or more), optional masks, palette entries (B, G, R, 0), pixel rows.
Bytes make_file(std::int32_t w, std::int32_t h, unsigned bits, std::uint32_t compression,
                const std::vector<std::uint32_t>& palette, const Bytes& rows,
                const std::vector<std::uint32_t>& masks = {}, std::uint32_t header_size = 40) {
  // The fields in order are size, width, height, one plane, bit count, compression, image size,
  // two resolutions, colours used and colours important.
  Bytes info;
  put32(info, header_size);
  put32(info, static_cast<std::uint32_t>(w));
  put32(info, static_cast<std::uint32_t>(h));
  put16(info, 1);
  put16(info, bits);
  put32(info, compression);
  put32(info, static_cast<std::uint32_t>(rows.size()));
  put32(info, 0);
  put32(info, 0);
  // Colours used is the palette length. The reader refuses a count above what the bit depth can
  // index.
  put32(info, static_cast<std::uint32_t>(palette.size()));
  put32(info, 0);
  // Masks follow the eleven fields. With a 40-byte header they lengthen info past 40, and the
  // offset below counts them.
  for (auto m : masks) put32(info, m);
  while (info.size() < header_size) info.push_back(0);
  if (header_size == 40) {
    // masks of a 40-byte header follow it
  }
  Bytes file{'B', 'M'};
  // 14 bytes of file header, the info bytes and 4 per palette entry. With no palette and no masks
  // this gives 54.
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(info.size() + 4 * palette.size());
  put32(file, offset + static_cast<std::uint32_t>(rows.size()));
  put32(file, 0);
  put32(file, offset);
  file.insert(file.end(), info.begin(), info.end());
  for (auto c : palette) put32(file, c);
  file.insert(file.end(), rows.begin(), rows.end());
  return file;
}

testimg::Rgb px(const dib::PackedDib& img, int x, int y_from_top) {
  return testimg::rgb(img.get(x, img.height() - 1 - y_from_top));
}

TEST(BmpRead, TwentyFourBitRowsArePaddedAndBottomUp) {
  // 2x2: bottom row blue, green; top row red, white. Rows padded to 8 bytes.
  const Bytes rows = {255, 0, 0,   0,   255, 0,   0, 0,  //
                      0,   0, 255, 255, 255, 255, 0, 0};
  // Two 3-byte pixels give 6 bytes, padded to 8 per row, and the first row in the file is the
  // bottom one.
  auto img = bmp::read(make_file(2, 2, 24, 0, {}, rows));
  ASSERT_TRUE(img);
  EXPECT_EQ(px(*img, 0, 1), 0x0000FFu);
  EXPECT_EQ(px(*img, 1, 1), 0x00FF00u);
  EXPECT_EQ(px(*img, 0, 0), 0xFF0000u);
  EXPECT_EQ(px(*img, 1, 0), 0xFFFFFFu);
}

TEST(BmpRead, NegativeHeightMeansTopDownRows) {
  const Bytes rows = {0,   0, 255, 0,  // first row in the file: the top one, red
                      255, 0, 0,   0};
  // A height of -2 yields a picture of height 2, whose first file row is the top one.
  auto img = bmp::read(make_file(1, -2, 24, 0, {}, rows));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->height(), 2);
  EXPECT_EQ(px(*img, 0, 0), 0xFF0000u);
  EXPECT_EQ(px(*img, 0, 1), 0x0000FFu);
}

TEST(BmpRead, PalettedPicturesTakeTheirColoursFromThePalette) {
  const std::vector<std::uint32_t> palette = {0x000000, 0x112233, 0xAABBCC};
  {
    SCOPED_TRACE("8 bits");
    // Indexes 2, 1, 0, then one padding byte to reach 4.
    auto img = bmp::read(make_file(3, 1, 8, 0, palette, {2, 1, 0, 0}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0xAABBCCu);
    EXPECT_EQ(px(*img, 1, 0), 0x112233u);
    EXPECT_EQ(px(*img, 2, 0), 0x000000u);
  }
  {
    SCOPED_TRACE("4 bits, high nibble first");
    // 0x21 gives index 2 then 1, and the next byte's high nibble gives 0.
    auto img = bmp::read(make_file(3, 1, 4, 0, palette, {0x21, 0x00, 0, 0}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0xAABBCCu);
    EXPECT_EQ(px(*img, 1, 0), 0x112233u);
    EXPECT_EQ(px(*img, 2, 0), 0x000000u);
  }
  {
    SCOPED_TRACE("1 bit, high bit first");
    // 0xA0 is 1010 0000, so the three pixels take entries 1, 0, 1.
    auto img = bmp::read(make_file(3, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(px(*img, 1, 0), 0x000000u);
    EXPECT_EQ(px(*img, 2, 0), 0xFFFFFFu);
  }
  {
    SCOPED_TRACE("index past a short palette reads black");
    // Index 5 with a one-entry palette is read as black, not refused.
    auto img = bmp::read(make_file(1, 1, 8, 0, {0x123456}, {5, 0, 0, 0}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0x000000u);
  }
}

TEST(BmpRead, SixteenAndThirtyTwoBitPixels) {
  {
    SCOPED_TRACE("32 bits BI_RGB: B, G, R, unused");
    auto img = bmp::read(make_file(1, 1, 32, 0, {}, {0x10, 0x20, 0x30, 0x99}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0x302010u);
  }
  {
    SCOPED_TRACE("16 bits BI_RGB is 5-5-5");
    // red 31, green 0, blue 0 -> 0x7C00
    auto img = bmp::read(make_file(1, 1, 16, 0, {}, {0x00, 0x7C, 0, 0}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0xFF0000u);
  }
  {
    SCOPED_TRACE("16 bits 5-6-5 bit fields");
    // green 63 -> 0x07E0
    auto img = bmp::read(make_file(1, 1, 16, 3, {}, {0xE0, 0x07, 0, 0}, {0xF800, 0x07E0, 0x001F}));
    ASSERT_TRUE(img);
    EXPECT_EQ(px(*img, 0, 0), 0x00FF00u);
  }
}

TEST(BmpRead, CoreHeaderWithThreeBytePalette) {
  Bytes file{'B', 'M'};
  // The file size is 14 + 12 + 6 + 4 = 36, and the pixels start at offset 32.
  put32(file, 14 + 12 + 6 + 4);
  put32(file, 0);
  put32(file, 14 + 12 + 6);
  // A 12-byte core header has 16-bit width, height, planes and bit count, here 1, 1, 1, 1.
  put32(file, 12);
  put16(file, 1);
  put16(file, 1);
  put16(file, 1);
  put16(file, 1);
  file.insert(file.end(), {0, 0, 0, 0x33, 0x22, 0x11});  // black, then (r 0x11, g 0x22, b 0x33)
  // 0x80 sets the first pixel's bit, selecting the second three-byte entry.
  file.insert(file.end(), {0x80, 0, 0, 0});
  auto img = bmp::read(file);
  ASSERT_TRUE(img);
  EXPECT_EQ(px(*img, 0, 0), 0x112233u);
}

TEST(BmpRead, RefusesWhatItCannotReadSafely) {
  // A 2x2 picture of 24-bit rows padded to 8 bytes, so 16 pixel bytes.
  const Bytes good = make_file(2, 2, 24, 0, {}, Bytes(16, 7));
  ASSERT_TRUE(bmp::read(good));

  struct Case {
    const char* name;
    Bytes file;
  };
  Bytes not_bm = good;
  not_bm[0] = 'X';
  Bytes short_rows(good.begin(), good.end() - 1);
  Bytes header13 = good;
  // Byte 14 is the low byte of the info header size, so it becomes 13, which is not a header size
  // the reader takes.
  header13[14] = 13;
  Bytes offset_past_end = good;
  // Bytes 10 and 11 raise the pixel offset to 0xFFFF, past the end of the file.
  offset_past_end[10] = 0xFF;
  offset_past_end[11] = 0xFF;
  const Case cases[] = {
      {"not BM", not_bm},
      {"rows cut short", short_rows},
      {"header size 13", header13},
      {"offset past the end", offset_past_end},
      {"zero width", make_file(0, 2, 24, 0, {}, Bytes(16, 0))},
      {"too wide", make_file(40000, 1, 24, 0, {}, Bytes(120000, 0))},
      {"zero height", make_file(2, 0, 24, 0, {}, {})},
      {"run-length", make_file(2, 2, 8, 1, {0}, Bytes(8, 0))},
      {"seven bits", make_file(2, 2, 7, 0, {}, Bytes(8, 0))},
      {"palette larger than the depth", make_file(1, 1, 1, 0, {0, 0, 0}, Bytes(4, 0))},
      {"bit fields on 24 bits", make_file(1, 1, 24, 3, {}, Bytes(4, 0), {0xFF0000, 0xFF00, 0xFF})},
      {"empty", {}},
      {"file header only", Bytes(good.begin(), good.begin() + 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(bmp::read(c.file));
  }
  // A null buffer is refused even when its length is not zero.
  EXPECT_FALSE(bmp::read(nullptr, 10));
}

TEST(BmpWrite, WritesAComplete24BitFile) {
  auto img = testimg::from_rows({{0x102030}});
  // 54 header bytes plus one 3-byte pixel padded to 4 give 58.
  const Bytes file = bmp::write(img);
  const Bytes expected = {
      'B',  'M',  58,   0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,         // file header
      40,   0,    0,    0, 1, 0, 0, 0, 1, 0, 0,  0, 1, 0, 24, 0,  // size, width, height, planes, bits
      0,    0,    0,    0, 4, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0,  // BI_RGB, image size 4, resolution
      0,    0,    0,    0, 0, 0, 0, 0,                            // colours
      0x30, 0x20, 0x10, 0,                                        // B, G, R, padding
  };
  EXPECT_EQ(file, expected);
}

TEST(BmpWrite, RoundTripsAnyWidth) {
  // Row lengths of 3, 6, 9, 15 and 1776 bytes need 1, 2, 3, 1 and 0 padding bytes.
  for (int w : {1, 2, 3, 5, 592}) {
    SCOPED_TRACE(w);
    auto img = testimg::random(w, 3, static_cast<std::uint32_t>(w));
    auto back = bmp::read(bmp::write(img));
    ASSERT_TRUE(back);
    EXPECT_EQ(testimg::pixels(*back), testimg::pixels(img));
  }
}

}  // namespace
