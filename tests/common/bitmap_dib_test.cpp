// The common DIB layer against bitmaps made and read by the test harness
// (SetDIBits/GetDIBits of its own): the pixels come through unchanged at
// every width, and handles that are not bitmaps give nothing.
#include "common/win/bitmap_dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"

namespace {

// Widths 1 to 5 cover every row padding of 24-bit rows.
struct Size {
  int width, height;
};
const Size kSizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 4}, {592, 2}};

TEST(BitmapDib, ReadsEveryPixelOfABitmap) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    const dib::PackedDib picture = testimg::random(s.width, s.height, 7u + static_cast<std::uint32_t>(s.width));
    win::Bitmap bitmap = harness::make_bitmap(picture);
    ASSERT_TRUE(bitmap);
    const auto read = win::read_packed_dib(bitmap.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), s.width);
    EXPECT_EQ(read->height(), s.height);
    EXPECT_EQ(testimg::pixels(*read), testimg::pixels(picture));
    // The header stays a plain 24-bit one with the exact image size.
    EXPECT_EQ(dib::read_u16(read->header() + 14), 24);
    EXPECT_EQ(dib::read_u32(read->header() + 16), 0u);
    EXPECT_EQ(dib::read_u32(read->header() + 20), dib::row_stride(s.width) * static_cast<std::size_t>(s.height));
  }
}

TEST(BitmapDib, ReadsIntoAHeldPictureEveryTime) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    // Held with other pixels, and read twice: the second read starts from
    // the header the first one left.
    dib::PackedDib held = testimg::random(s.width, s.height, 300u + static_cast<std::uint32_t>(s.width));
    for (std::uint32_t seed : {1u, 2u}) {
      const dib::PackedDib picture = testimg::random(s.width, s.height, seed);
      win::Bitmap bitmap = harness::make_bitmap(picture);
      ASSERT_TRUE(bitmap);
      ASSERT_TRUE(win::read_packed_rows(bitmap.get(), held));
      EXPECT_EQ(testimg::pixels(held), testimg::pixels(picture));
      EXPECT_EQ(dib::read_u16(held.header() + 14), 24);
      EXPECT_EQ(dib::read_u32(held.header() + 20), dib::row_stride(s.width) * static_cast<std::size_t>(s.height));
    }
  }
}

TEST(BitmapDib, MakesABitmapOfEveryPixel) {
  for (const Size& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    const dib::PackedDib picture = testimg::random(s.width, s.height, 100u + static_cast<std::uint32_t>(s.height));
    win::Bitmap bitmap = win::make_bitmap(picture);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(GetObjectType(bitmap.get()), static_cast<DWORD>(OBJ_BITMAP));
    const auto back = harness::read_bitmap(bitmap.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(testimg::pixels(*back), testimg::pixels(picture));
  }
}

TEST(BitmapDib, NullAndForeignHandlesGiveNothing) {
  EXPECT_FALSE(win::describe_bitmap(nullptr));
  EXPECT_FALSE(win::read_packed_dib(nullptr));
  win::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
  EXPECT_FALSE(win::describe_bitmap(reinterpret_cast<HBITMAP>(brush.get())));
  EXPECT_FALSE(win::read_packed_dib(reinterpret_cast<HBITMAP>(brush.get())));
  dib::PackedDib held = testimg::random(2, 2, 5u);
  EXPECT_FALSE(win::read_packed_rows(nullptr, held));
  EXPECT_FALSE(win::read_packed_rows(reinterpret_cast<HBITMAP>(brush.get()), held));
  std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 4, 0);
  EXPECT_FALSE(win::read_dib_rows(nullptr, reinterpret_cast<BITMAPINFO*>(block.data()), block.data() + 40));
  EXPECT_FALSE(win::make_bitmap(nullptr, block.data()));
}

TEST(BitmapDib, DescribesTheBitmapAsGdiHoldsIt) {
  win::Bitmap mono(CreateBitmap(9, 4, 1, 1, nullptr));
  const auto bm = win::describe_bitmap(mono.get());
  ASSERT_TRUE(bm);
  EXPECT_EQ(bm->bmWidth, 9);
  EXPECT_EQ(bm->bmHeight, 4);
  EXPECT_EQ(bm->bmBitsPixel, 1);
}

TEST(BitmapDib, ReadsRowsAtTheDepthTheHeaderAsks) {
  // Black, white, white, black: at one bit per pixel with the black and
  // white table, the row's first byte is 0110 0000.
  win::Bitmap bitmap = harness::make_bitmap(testimg::from_rows({{0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}}));
  ASSERT_TRUE(bitmap);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD table[2];
  } info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = 4;
  info.header.biHeight = 1;
  info.header.biPlanes = 1;
  info.header.biBitCount = 1;
  std::uint8_t row[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  ASSERT_TRUE(win::read_dib_rows(bitmap.get(), reinterpret_cast<BITMAPINFO*>(&info), row));
  EXPECT_EQ(row[0] & 0xF0, 0x60);
  EXPECT_EQ(info.table[0].rgbRed, 0);
  EXPECT_EQ(info.table[1].rgbRed, 255);
}

}  // namespace
