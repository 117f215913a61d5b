/*
 * Checks PackedDib::create, which builds a 24-bit image as one block. A 40-byte info header is
 * followed at once by rows of 3 bytes per pixel, each row padded to a multiple of four. A
 * 592-pixel row is 1776 bytes and needs no padding, so pixel i sits at byte 40 + 3i. Width 5 gives
 * 15 bytes padded to 16. Each side must be from 1 to 32767.
 */
#include "common/packed_dib.h"

#include <gtest/gtest.h>

namespace {

TEST(PackedDib, PhotoSizedBlockHasPackedRows) {
  auto img = dib::PackedDib::create(592, 496);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->stride(), 1776u);
  EXPECT_EQ(img->bytes().size(), 40u + 1776u * 496u);
  // Pixel i lies at byte 40 + 3i: column i mod 592 of row i div 592.
  const std::size_t i = 592 * 7 + 11;
  EXPECT_EQ(img->at_index(i) - img->header(), static_cast<std::ptrdiff_t>(40 + 3 * i));
  EXPECT_EQ(img->at_index(i), img->at(11, 7));
}

TEST(PackedDib, HeaderIsA24BitInfoHeader) {
  auto img = dib::PackedDib::create(5, 3);
  ASSERT_TRUE(img);
  const std::uint8_t* h = img->header();
  EXPECT_EQ(dib::read_u32(h), 40u);
  EXPECT_EQ(dib::read_i32(h + 4), 5);
  EXPECT_EQ(dib::read_i32(h + 8), 3);
  EXPECT_EQ(dib::read_u16(h + 12), 1);
  EXPECT_EQ(dib::read_u16(h + 14), 24);
  EXPECT_EQ(dib::read_u32(h + 16), 0u);
}

TEST(PackedDib, RowsOfOddWidthsArePadded) {
  auto img = dib::PackedDib::create(5, 2);  // 15 bytes of pixels, 16 per row
  ASSERT_TRUE(img);
  EXPECT_EQ(img->stride(), 16u);
  EXPECT_EQ(img->at(0, 1) - img->pixels(), 16);
  EXPECT_EQ(img->at_index(5), img->at(0, 1));
}

TEST(PackedDib, RefusesSidesOutsideTheModel) {
  for (auto [w, h] : {std::pair{0, 1}, {1, 0}, {-1, 5}, {32768, 1}, {1, 32768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    EXPECT_FALSE(dib::PackedDib::create(w, h));
  }
  EXPECT_TRUE(dib::PackedDib::create(32767, 1));
}

}  // namespace
