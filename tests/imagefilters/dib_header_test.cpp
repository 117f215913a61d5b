/*
 * Checks the dibcore header readers against three kinds of input: the header of a freshly created
 * PackedDib, a hand-built BITMAPCOREHEADER and a 40-byte info header. The tests cover header size,
 * width, height, pixel offset, colour-table size, and the result for blocks that are too short or
 * null.
 */
#include "imagefilters/dibcore/dib_header.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/packed_dib.h"

namespace {

TEST(DibHeader, ReadsTheInfoHeaderTheCoreMakes) {
  auto img = dib::PackedDib::create(592, 496);
  ASSERT_TRUE(img);
  const auto& b = img->bytes();
  // A created picture has a 40-byte header with no colour table, so its pixels start right after
  // the header.
  EXPECT_EQ(dibcore::tailleEntete(b.data(), b.size()), 40u);
  EXPECT_EQ(dibcore::largeurDib(b.data(), b.size()), 592);
  EXPECT_EQ(dibcore::hauteurDib(b.data(), b.size()), 496);
  EXPECT_EQ(dibcore::pixelsDib(b.data(), b.size()), 40u);
  EXPECT_EQ(dibcore::debutPixels(b.data(), b.size()), 40u);
}

TEST(DibHeader, ReadsCoreHeadersAndTheirColourTables) {
  // BITMAPCOREHEADER: size 12, width 16 bits, height 16 bits, planes, bits.
  std::vector<std::uint8_t> core = {12, 0, 0, 0, 0x34, 0x12, 0x78, 0x06, 1, 0, 8, 0};
  EXPECT_EQ(dibcore::largeurDib(core.data(), core.size()), 0x1234);
  EXPECT_EQ(dibcore::hauteurDib(core.data(), core.size()), 0x0678);
  // At 8 bits per pixel (byte 10), 256 three-byte table entries follow the 12-byte header: 12 +
  // 768 = 780.
  EXPECT_EQ(dibcore::pixelsDib(core.data(), core.size()), 12u + 3u * 256u);
  core[10] = 24;
  EXPECT_EQ(dibcore::pixelsDib(core.data(), core.size()), 12u);
  EXPECT_EQ(dibcore::debutPixels(core.data(), core.size()), 12u);
}

TEST(DibHeader, WidthAndHeightAreTheLowSixteenBits) {
  std::vector<std::uint8_t> h(40, 0);
  h[0] = 40;
  h[4] = 0x01;
  h[5] = 0x02;
  h[6] = 0x03;  // biWidth 0x030201
  h[8] = 0xFF;
  h[9] = 0xFF;
  h[10] = 0xFF;
  h[11] = 0xFF;  // biHeight -1
  EXPECT_EQ(dibcore::largeurDib(h.data(), h.size()), 0x0201);
  // A height of -1 is read as 0xFFFF, the unsigned low 16 bits, not as a negative value.
  EXPECT_EQ(dibcore::hauteurDib(h.data(), h.size()), 0xFFFF);
}

TEST(DibHeader, ShortBlocksReadAsZero) {
  // The first byte claims a 40-byte header, but only three bytes are present.
  const std::uint8_t b[3] = {40, 0, 0};
  EXPECT_EQ(dibcore::tailleEntete(b, 3), 0u);
  EXPECT_EQ(dibcore::largeurDib(b, 3), 0);
  EXPECT_EQ(dibcore::hauteurDib(b, 3), 0);
  // A null pointer also gives zero, even with a length of 40.
  EXPECT_EQ(dibcore::tailleEntete(nullptr, 40), 0u);
}

}  // namespace
