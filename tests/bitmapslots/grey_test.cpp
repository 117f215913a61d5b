/*
 * Checks that grey::to_grey turns each pixel's three bytes into their truncated mean and leaves
 * the 0xAB pad bytes ending each row as they were. The expected vector lists the second given
 * row's pixels first.
 */
#include "bitmapslots/grey.h"

#include <gtest/gtest.h>

#include "common/packed_dib.h"
#include "tests/support/test_images.h"

namespace {

TEST(Grey, TruncatedMeanOfTheThreeChannelsAndPadsUntouched) {
  // Three pixels a row: 9 bytes and 3 pad bytes.
  auto p = testimg::from_rows({{0x1F140A, 0xFEFFFF, 0x020000}, {0x000000, 0xFFFFFF, 0x010101}});
  for (int y = 0; y < 2; ++y) p.row(y)[9] = p.row(y)[10] = p.row(y)[11] = 0xAB;
  grey::to_grey({p.width(), p.height(), p.stride(), p.pixels()});
  // (10 + 20 + 31) / 3 = 20; (255 + 255 + 254) / 3 = 254; 2 / 3 = 0
  EXPECT_EQ(testimg::pixels(p),
            (std::vector<testimg::Rgb>{0x000000, 0xFFFFFF, 0x010101, 0x141414, 0xFEFEFE, 0x000000}));
  for (int y = 0; y < 2; ++y) {
    for (int k = 9; k < 12; ++k) EXPECT_EQ(p.row(y)[k], 0xAB) << "row " << y << " byte " << k;
  }
}

}  // namespace
