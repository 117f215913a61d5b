#include "lenscontour/bitmap_ops.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_images.h"

namespace {

using testimg::Rgb;

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

TEST(PasseHaut, MarkerColoursBecomeNearBlackAndNearWhite) {
  auto img = testimg::from_rows({{kBlack, kWhite, 0x010203, 0xFFFFFE}});
  tracol::passe_haut(img);
  EXPECT_EQ(testimg::pixels(img), (std::vector<Rgb>{0x050505, 0xFAFAFA, 0x010203, 0xFFFFFE}));
}

TEST(Verification, ColoursNonBlackPixelsByTheirColumn) {
  auto img = testimg::filled(592, 2, 0x808080);
  img.set(5, 1, {0, 0, 0});
  tracol::verification(img);
  // Column 300: blue (240 - 300) mod 256 = 196, green (200 - 300) mod 256 =
  // 156, red 300 mod 256 = 44.
  EXPECT_EQ(testimg::rgb(img.get(300, 0)), (44u << 16) | (156u << 8) | 196u);
  EXPECT_EQ(testimg::rgb(img.get(300, 1)), (44u << 16) | (156u << 8) | 196u);
  EXPECT_EQ(testimg::rgb(img.get(0, 0)), (0u << 16) | (200u << 8) | 240u);
  EXPECT_EQ(testimg::rgb(img.get(5, 1)), kBlack);
}

// Pixels in pixel order (bottom row first), 4 wide.
dib::PackedDib four_wide(const std::vector<Rgb>& values) {
  return testimg::from_pixels(4, static_cast<int>(values.size() / 4), values);
}

TEST(TracolFiltre, BinarisesThenFiltersTheFirstHalf) {
  // Sum above 150 is white: 0x323232 (150) is black, 0x323233 (151) white.
  const std::vector<Rgb> in = {kWhite,   0x323233, 0x323232, kWhite,   kBlack, kWhite, kWhite, kBlack,
                               0x400000, 0x99FF00, kBlack,   0x0000FF, kWhite, kBlack, kBlack, kWhite};
  // kernel[4] alone: left weight 1, so out[i] = g[i - 1] for 3 <= i < 8.
  const int centre[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  auto img = four_wide(in);
  ASSERT_TRUE(tracol::filtre(img, centre, 1));
  const std::vector<Rgb> g = {kWhite, kWhite, kBlack, kWhite, kBlack, kWhite, kWhite, kBlack,
                              kBlack, kWhite, kBlack, kWhite, kWhite, kBlack, kBlack, kWhite};
  std::vector<Rgb> expected = g;
  expected[0] = expected[1] = expected[2] = kBlack;
  for (int i = 3; i < 8; ++i) expected[i] = g[i - 1];
  EXPECT_EQ(testimg::pixels(img), expected);
}

TEST(TracolFiltre, KeepsTheLowByteWithoutAbsoluteValue) {
  // Weight 2 on the pixel above (i + w), divisor -1: -510, low byte 2.
  const int above[9] = {0, 2, 0, 0, 0, 0, 0, 0, 0};
  auto img = four_wide(std::vector<Rgb>(16, kWhite));
  ASSERT_TRUE(tracol::filtre(img, above, -1));
  const auto out = testimg::pixels(img);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(out[i], 0x020202u) << i;
  for (int i = 8; i < 16; ++i) EXPECT_EQ(out[i], kWhite) << i;
}

TEST(TracolFiltre, NeighboursBeforeTheFirstPixelCountAsBlack) {
  // Weight 1 below-left (i - w - 1): pixels 3 and 4 have none, pixel 5 has
  // pixel 0.
  const int below_left[9] = {0, 0, 0, 0, 0, 0, 1, 0, 0};
  auto img = four_wide(std::vector<Rgb>(16, kWhite));
  ASSERT_TRUE(tracol::filtre(img, below_left, 1));
  const auto out = testimg::pixels(img);
  EXPECT_EQ(out[3], kBlack);
  EXPECT_EQ(out[4], kBlack);
  EXPECT_EQ(out[5], kWhite);
  // One row: neighbours above lie past the last pixel.
  auto row = testimg::filled(10, 1, kWhite);
  const int up_right[9] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(tracol::filtre(row, up_right, 1));
  EXPECT_EQ(testimg::rgb(row.get(4, 0)), kBlack);
}

TEST(TracolFiltre, RefusesAZeroDivisorOrNoKernel) {
  const int kernel[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  auto img = testimg::filled(4, 4, 0x123456);
  EXPECT_FALSE(tracol::filtre(img, kernel, 0));
  EXPECT_FALSE(tracol::filtre(img, nullptr, 1));
  EXPECT_EQ(testimg::pixels(img), std::vector<Rgb>(16, 0x123456));
}

}  // namespace
