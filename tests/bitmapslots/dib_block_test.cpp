/*
 * Checks the packed-DIB layout helpers in dibutil and the blocks that Dib::create builds. The
 * helpers under test cover row lengths padded to four bytes, the depth class each bit count falls
 * in, 16-bit width and height read from info and core headers, and colour table sizes and pixel
 * offsets. The two helpers below build minimal 40-byte and 12-byte headers with every other field
 * left zero. As a result compression is zero, and a colour count that isn't given asks for a full
 * table.
 */
#include "bitmapslots/dibutil/dib_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/packed_dib.h"

namespace {

using dibutil::Dib;

// A header of the given size with the fields the readers look at.
std::vector<std::uint8_t> info_header(std::uint32_t width, std::uint32_t height, std::uint16_t bits,
                                      std::uint32_t colours_used = 0) {
  // Only the size, width, height, planes, bit count and colour-count fields are set; the
  // compression and image-size fields stay zero.
  std::vector<std::uint8_t> h(40, 0);
  dib::write_u32(&h[0], 40);
  dib::write_u32(&h[4], width);
  dib::write_u32(&h[8], height);
  dib::write_u16(&h[12], 1);
  dib::write_u16(&h[14], bits);
  dib::write_u32(&h[32], colours_used);
  return h;
}

// The 12-byte form holds width and height in 16 bits each and has no colour-count field.
std::vector<std::uint8_t> core_header(std::uint16_t width, std::uint16_t height, std::uint16_t bits) {
  std::vector<std::uint8_t> h(12, 0);
  dib::write_u32(&h[0], 12);
  dib::write_u16(&h[4], width);
  dib::write_u16(&h[6], height);
  dib::write_u16(&h[8], 1);
  dib::write_u16(&h[10], bits);
  return h;
}

TEST(DibLayout, RowLengthIsPaddedToFourBytes) {
  struct Row {
    std::uint32_t bits, width;
    std::uint64_t bytes;
  };
  // A row is bits * width rounded up to whole bytes and then to a multiple of four: 1 bit at width
  // 33 is 5 bytes, padded to 8. The last row shows the result is 64-bit: 3 * (2^32 - 1) bytes
  // rounds up to 3 * 2^32 without wrapping.
  for (const Row& r : {Row{24, 3, 12}, Row{24, 592, 1776}, Row{24, 1, 4}, Row{1, 1, 4}, Row{1, 33, 8}, Row{4, 9, 8},
                       Row{8, 5, 8}, Row{32, 3, 12}, Row{24, 0xFFFFFFFFu, 12884901888u}}) {
    SCOPED_TRACE(testing::Message() << r.bits << " bits, width " << r.width);
    EXPECT_EQ(dibutil::row_length(r.bits, r.width), r.bytes);
  }
}

TEST(DibLayout, DepthClasses) {
  // Bit counts 0 and 1 fall in class 1, 2 to 4 in class 4, 5 to 8 in class 8 and every count from
  // 9 to 32 in class 24.
  const int expected[33] = {1,  1,  4,  4,  4,  8,  8,  8,  8,  24, 24, 24, 24, 24, 24, 24, 24,
                            24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
  for (int bits = 0; bits <= 32; ++bits) EXPECT_EQ(dibutil::depth_class(bits), expected[bits]) << bits;
}

TEST(DibLayout, SizesAreSixteenBitValues) {
  const auto info = info_header(70000, 0x00010258, 24);  // 70000 - 65536 = 4464; height's low half 600
  EXPECT_EQ(dibutil::dib_width(info.data(), info.size()), std::optional<std::uint16_t>(4464));
  EXPECT_EQ(dibutil::dib_height(info.data(), info.size()), std::optional<std::uint16_t>(600));
  const auto core = core_header(300, 200, 8);
  EXPECT_EQ(dibutil::dib_width(core.data(), core.size()), std::optional<std::uint16_t>(300));
  EXPECT_EQ(dibutil::dib_height(core.data(), core.size()), std::optional<std::uint16_t>(200));
  // Nine bytes stop short of the four-byte height field at offset 8, so no value comes back.
  EXPECT_FALSE(dibutil::dib_height(info.data(), 9));
  EXPECT_FALSE(dibutil::dib_width(nullptr, 0));
}

TEST(DibLayout, ColourTableAndPixelOffset) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> header;
    std::uint64_t table;
  };
  // An info header's table has four bytes per entry and a core header's three. With the colour
  // count zero, a paletted depth gets 2^bits entries: 8 bits gives 1024 and 768, 1 bit gives 8 and
  // 6. A count of 5 gives 20. dib_bits adds the header size to that table to find where the pixels
  // start.
  for (const Row& r : {Row{"8 bits, full table", info_header(5, 5, 8), 1024},
                       Row{"8 bits, 5 colours used", info_header(5, 5, 8, 5), 20},
                       Row{"4 bits", info_header(5, 5, 4), 64}, Row{"1 bit", info_header(5, 5, 1), 8},
                       Row{"24 bits", info_header(5, 5, 24), 0}, Row{"core, 8 bits", core_header(5, 5, 8), 768},
                       Row{"core, 1 bit", core_header(5, 5, 1), 6}, Row{"core, 24 bits", core_header(5, 5, 24), 0}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(dibutil::colour_table_size(r.header.data(), r.header.size()), std::optional<std::uint64_t>(r.table));
    EXPECT_EQ(dibutil::dib_bits(r.header.data(), r.header.size()),
              std::optional<std::uint64_t>(r.header.size() + r.table));
  }
  const auto cut = info_header(5, 5, 8);
  // Thirty bytes end before the colour-count field at offset 32, so the table size is unknown.
  EXPECT_FALSE(dibutil::colour_table_size(cut.data(), 30));
}

TEST(Dib, TwentyFourBitsHasNoColourTable) {
  // Three 24-bit pixels are 9 bytes, padded to a 12-byte stride; two rows give 24 pixel bytes
  // right after the 40-byte header.
  auto d = Dib::create(3, 2, 24);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->stride(), 12u);
  EXPECT_EQ(d->block().size(), 40u + 24u);
  EXPECT_EQ(d->bits() - d->info(), 40);
  const std::uint8_t* h = d->info();
  EXPECT_EQ(dib::read_u32(h), 40u);
  EXPECT_EQ(dib::read_u32(h + 4), 3u);
  EXPECT_EQ(dib::read_u32(h + 8), 2u);
  EXPECT_EQ(dib::read_u16(h + 12), 1u);
  EXPECT_EQ(dib::read_u16(h + 14), 24u);
  // Dib::create fills the image-size field with the padded pixel byte count.
  EXPECT_EQ(dib::read_u32(h + 20), 24u);
  const auto rows = d->rows24();
  EXPECT_EQ(rows.width, 3);
  EXPECT_EQ(rows.data, d->bits());
}

TEST(Dib, PalettedDepthsCarryTheirFullTable) {
  struct Row {
    int bits;
    std::size_t table, image;
  };
  // 5 x 3 pixels: rows of 4, 4 and 8 bytes.
  for (const Row& r : {Row{1, 8, 12}, Row{4, 64, 12}, Row{8, 1024, 24}}) {
    SCOPED_TRACE(r.bits);
    // Each paletted depth here carries all 2^bits four-byte entries, so the pixels begin after
    // header and full table.
    auto d = Dib::create(5, 3, r.bits);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->colour_table_bytes(), r.table);
    EXPECT_EQ(d->image_bytes(), r.image);
    EXPECT_EQ(d->block().size(), 40 + r.table + r.image);
    EXPECT_EQ(static_cast<std::size_t>(d->bits() - d->info()), 40 + r.table);
    // For these paletted depths rows24 gives no pixel pointer.
    EXPECT_EQ(d->rows24().data, nullptr);
  }
}

TEST(Dib, RestoreHeaderUndoesWhatASystemCallChanged) {
  auto d = Dib::create(5, 3, 8);
  ASSERT_TRUE(d);
  // Both fields are changed by hand; restore_header must put back the zero colour count and the
  // 24-byte image size that create wrote.
  dib::write_u32(d->info() + 32, 16);  // biClrUsed
  dib::write_u32(d->info() + 20, 0);   // biSizeImage
  d->restore_header();
  EXPECT_EQ(dib::read_u32(d->info() + 32), 0u);
  EXPECT_EQ(dib::read_u32(d->info() + 20), 24u);
}

TEST(Dib, RefusesSizesAndDepthsItCannotHold) {
  // Zero or negative sizes and the 16- and 32-bit depths are refused as well as sizes too large.
  EXPECT_FALSE(Dib::create(0, 5, 24));
  EXPECT_FALSE(Dib::create(5, -1, 24));
  EXPECT_FALSE(Dib::create(5, 5, 16));
  EXPECT_FALSE(Dib::create(5, 5, 32));
  EXPECT_FALSE(Dib::create(INT32_MAX, INT32_MAX, 24));  // image size beyond 32 bits
}

}  // namespace
