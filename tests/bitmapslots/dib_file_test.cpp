/*
 * Tests make_bmp_file and bmp_dimensions. make_bmp_file wraps a packed DIB block in a 14-byte BM
 * file header, and bmp_dimensions reads width and height from the start of a BMP file. Blocks come
 * from Dib::create and are sometimes edited in place to reach the error paths. bmp_head builds
 * file headers whose size field, header size and total length can disagree, writing only the
 * fields that fit. Every refusal must come with an empty byte vector. Dimensions are read from a
 * whole file or from its first kDimensionsHeadSize bytes with the real length passed on its own.
 */
#include "bitmapslots/dibutil/dib_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "bitmapslots/dibutil/dib_block.h"
#include "common/bmp_format.h"
#include "common/packed_dib.h"
#include "tests/support/test_images.h"

namespace {

using dibutil::SaveError;

TEST(BmpFileWriter, TwentyFourBitsFileIsHeadersAndRows) {
  auto d = dibutil::Dib::create(3, 2, 24);
  ASSERT_TRUE(d);
  // Numbering the pixel bytes 1, 2, 3 and on lets the copy check catch any shift of the block.
  for (std::size_t i = 0; i < d->image_bytes(); ++i) d->bits()[i] = static_cast<std::uint8_t>(i + 1);
  const auto file = dibutil::make_bmp_file(d->block().data(), d->block().size());
  ASSERT_EQ(file.error, SaveError::none);
  // 54 + ((24 * 3 + 31) / 32) * 4 * 2 = 54 + 24
  ASSERT_EQ(file.bytes.size(), 78u);
  EXPECT_EQ(file.bytes[0], 'B');
  EXPECT_EQ(file.bytes[1], 'M');
  // The size field holds the whole file length, the reserved field is zero, and the pixel offset
  // is 14 plus the 40-byte header, as 24 bits has no table.
  EXPECT_EQ(dib::read_u32(&file.bytes[2]), 78u);
  EXPECT_EQ(dib::read_u32(&file.bytes[6]), 0u);
  EXPECT_EQ(dib::read_u32(&file.bytes[10]), 54u);
  // The image-size field inside the copied header stays 24, two rows of 12 bytes.
  EXPECT_EQ(dib::read_u32(&file.bytes[14 + 20]), 24u);
  EXPECT_TRUE(std::equal(d->block().begin(), d->block().end(), file.bytes.begin() + 14));
}

TEST(BmpFileWriter, ReadsBackWithAnIndependentReader) {
  const auto picture = testimg::random(7, 5, 9);
  auto d = dibutil::Dib::create(7, 5, 24);
  ASSERT_TRUE(d);
  std::copy(picture.pixels(), picture.pixels() + picture.pixel_bytes(), d->bits());
  const auto file = dibutil::make_bmp_file(d->block().data(), d->block().size());
  ASSERT_EQ(file.error, SaveError::none);
  // bmp::read parses the file on its own, so matching pixels show that the written fields and
  // offsets make sense to a second reader.
  const auto back = bmp::read(file.bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(testimg::pixels(*back), testimg::pixels(picture));
}

TEST(BmpFileWriter, EightBitsFileHoldsTheWholeColourTable) {
  auto d = dibutil::Dib::create(5, 3, 8);
  ASSERT_TRUE(d);
  const auto file = dibutil::make_bmp_file(d->block().data(), d->block().size());
  ASSERT_EQ(file.error, SaveError::none);
  // Five 8-bit pixels pad to 8-byte rows, so three rows are 24 bytes after the 1024-byte table,
  // and the pixel offset skips that table.
  EXPECT_EQ(file.bytes.size(), 54u + 1024u + 8u * 3u);
  EXPECT_EQ(dib::read_u32(&file.bytes[2]), file.bytes.size());
  EXPECT_EQ(dib::read_u32(&file.bytes[10]), 54u + 1024u);
}

TEST(BmpFileWriter, RunLengthPixelsKeepTheHeadersImageSize) {
  auto d = dibutil::Dib::create(5, 3, 8);
  ASSERT_TRUE(d);
  std::vector<std::uint8_t> block = d->block();
  // With compression set, the file length follows the header's image size of 10 rather than the 24
  // bytes of padded rows, and that field is copied unchanged.
  dib::write_u32(&block[16], 1);   // BI_RLE8
  dib::write_u32(&block[20], 10);  // ten bytes of encoded pixels
  const auto file = dibutil::make_bmp_file(block.data(), block.size());
  ASSERT_EQ(file.error, SaveError::none);
  EXPECT_EQ(file.bytes.size(), 54u + 1024u + 10u);
  EXPECT_EQ(dib::read_u32(&file.bytes[14 + 20]), 10u);
}

TEST(BmpFileWriter, RefusesBeforeProducingAnything) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> block;
    SaveError error;
  };
  // good is a 4 by 4, 24-bit block of 40 header bytes and 48 pixel bytes; each row below breaks
  // one check.
  const std::vector<std::uint8_t> good = dibutil::Dib::create(4, 4, 24)->block();
  // A 12-byte core header is refused as a format error even with room for pixels after it.
  std::vector<std::uint8_t> core(12 + 48, 0);
  dib::write_u32(&core[0], 12);
  // One byte short of the padded rows is the only case reported as short_block; the others are
  // bad_format.
  std::vector<std::uint8_t> short_rows(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> huge_table = dibutil::Dib::create(4, 4, 8)->block();
  // 0x40000000 entries of four bytes come to 2^32 bytes, past the 32-bit range.
  dib::write_u32(&huge_table[32], 0x40000000);
  std::vector<std::uint8_t> huge_image = good;
  // A width and height of 0x7FFFFFFF make the padded image far larger than 32 bits can hold.
  dib::write_u32(&huge_image[4], 0x7FFFFFFF);
  dib::write_u32(&huge_image[8], 0x7FFFFFFF);
  for (const Row& r :
       {Row{"core header", core, SaveError::bad_format}, Row{"nothing", {}, SaveError::bad_format},
        Row{"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20), SaveError::bad_format},
        Row{"a row byte missing", short_rows, SaveError::short_block},
        Row{"colour table beyond 32 bits", huge_table, SaveError::bad_format},
        Row{"image beyond 32 bits", huge_image, SaveError::bad_format}}) {
    SCOPED_TRACE(r.name);
    const auto file = dibutil::make_bmp_file(r.block.data(), r.block.size());
    EXPECT_EQ(file.error, r.error);
    EXPECT_TRUE(file.bytes.empty());
  }
}

// A file header and the start of a DIB header.
std::vector<std::uint8_t> bmp_head(std::uint32_t size_field, std::uint32_t header_size, std::uint32_t width,
                                   std::uint32_t height, std::size_t total) {
  std::vector<std::uint8_t> f(total, 0);
  f[0] = 'B';
  f[1] = 'M';
  dib::write_u32(&f[2], size_field);
  // Fields are written only when the vector is long enough, so short files can be built without
  // writing past their end.
  if (total >= 18) dib::write_u32(&f[14], header_size);
  // Header size 12 takes the core layout with 16-bit width and height; any other value gets 32-bit
  // fields at offsets 18 and 22.
  if (header_size == 12) {
    if (total >= 22) {
      dib::write_u16(&f[18], static_cast<std::uint16_t>(width));
      dib::write_u16(&f[20], static_cast<std::uint16_t>(height));
    }
  } else if (total >= 26) {
    dib::write_u32(&f[18], width);
    dib::write_u32(&f[22], height);
  }
  return f;
}

TEST(BmpDimensions, AcceptedFiles) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> file;
    std::uint16_t width, height;
  };
  // The size field promises 54 bytes but 200 are present; the extra bytes are accepted.
  std::vector<std::uint8_t> longer = bmp_head(14 + 40, 40, 9, 8, 200);  // more bytes than promised is fine
  // Widths come back in 16 bits, so 70000 reads as 4464; the size field only has to cover the file
  // header plus the header size given, as with 14 + 16.
  for (const Row& r : {Row{"info header", bmp_head(14 + 40 + 96, 40, 8, 4, 14 + 40 + 96), 8, 4},
                       Row{"width 70000", bmp_head(14 + 40, 40, 70000, 3, 14 + 40), 4464, 3},
                       Row{"core header", bmp_head(14 + 12, 12, 300, 200, 14 + 12), 300, 200},
                       Row{"16-byte header", bmp_head(14 + 16, 16, 640, 480, 14 + 16), 640, 480},
                       Row{"longer than promised", longer, 9, 8}}) {
    SCOPED_TRACE(r.name);
    const auto size = dibutil::bmp_dimensions(r.file);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, r.width);
    EXPECT_EQ(size->height, r.height);
  }
}

TEST(BmpDimensions, RefusedFiles) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> file;
  };
  auto not_bm = bmp_head(54, 40, 8, 4, 54);
  not_bm[1] = 'A';
  // The refused files are these: a wrong signature, a size field larger than the bytes held, a
  // size field of 14 or less, header sizes 13 and 0, a header that doesn't fit in the promised
  // size, a core header whose 16-bit fields are cut off, fewer than 14 bytes, and no bytes at all.
  for (const Row& r :
       {Row{"not BM", not_bm}, Row{"promises more than it holds", bmp_head(14 + 40 + 96, 40, 8, 4, 14 + 40 + 95)},
        Row{"size field below the file header", bmp_head(13, 40, 8, 4, 54)},
        Row{"size field of the file header alone", bmp_head(14, 40, 8, 4, 54)},
        Row{"header size 13", bmp_head(54, 13, 8, 4, 54)}, Row{"header size 0", bmp_head(54, 0, 8, 4, 54)},
        Row{"header larger than the bytes promised", bmp_head(14 + 20, 40, 8, 4, 54)},
        Row{"core header cut short", bmp_head(14 + 8, 12, 8, 4, 54)},
        Row{"shorter than a file header", bmp_head(54, 40, 8, 4, 10)}, Row{"empty", {}}}) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(dibutil::bmp_dimensions(r.file));
  }
}

TEST(BmpDimensions, HeadOfALargerFile) {
  // The product reads only the first bytes and passes the real size.
  const auto file = bmp_head(14 + 40 + 592 * 3 * 496, 40, 592, 496, dibutil::kDimensionsHeadSize);
  // The third argument is the full file length checked against the size field. 592 * 3 = 1776 is a
  // multiple of four, so the rows need no padding.
  const auto size = dibutil::bmp_dimensions(file.data(), file.size(), 14 + 40 + 592 * 3 * 496);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 592);
  // A real length one byte short of the size field is refused, just as a whole file that promises
  // more than it holds is refused.
  EXPECT_FALSE(dibutil::bmp_dimensions(file.data(), file.size(), 14 + 40 + 592 * 3 * 496 - 1));
}

}  // namespace
