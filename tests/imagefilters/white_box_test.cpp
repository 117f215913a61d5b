/*
 * Checks white_box, the bounding box of pure-white pixels (all three bytes 255) within a column
 * range [first, end) clamped to the picture, and the column search first_white_column. When no
 * white pixel is found, the box keeps the values of a default WhiteBox, which these cases show to
 * be (1000, 1000, 0, 0). Results are checked on hand-placed pixels, on pictures over 1000 pixels
 * in either direction, and against a direct pixel-by-pixel search on random pictures.
 */
#include "imagefilters/white_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "tests/support/test_images.h"

namespace {

constexpr testimg::Rgb W = 0xFFFFFF;

bool same(const filters::WhiteBox& a, const filters::WhiteBox& b) {
  return a.xmin == b.xmin && a.ymin == b.ymin && a.xmax == b.xmax && a.ymax == b.ymax;
}

std::string describe(const filters::WhiteBox& b) {
  return "(" + std::to_string(b.xmin) + ", " + std::to_string(b.ymin) + ", " + std::to_string(b.xmax) + ", " +
         std::to_string(b.ymax) + ")";
}

TEST(WhiteBox, SpansTheWhitePixelsOfTheColumns) {
  auto img = testimg::filled(80, 30, 0x336699);
  img.set(10, 20, testimg::bgr(W));
  img.set(30, 5, testimg::bgr(W));
  // Column 50 lies outside [0, 40), so the left box spans only the first two pixels, taking x from
  // one and y from the other.
  img.set(50, 25, testimg::bgr(W));  // right half
  const auto left = filters::white_box(img, 0, 40);
  EXPECT_TRUE(same(left, {10, 5, 30, 20})) << describe(left);
  const auto right = filters::white_box(img, 40, 80);
  EXPECT_TRUE(same(right, {50, 25, 50, 25})) << describe(right);
  const auto all = filters::white_box(img, 0, 80);
  EXPECT_TRUE(same(all, {10, 5, 50, 25})) << describe(all);
}

TEST(WhiteBox, NothingFoundLeavesTheStartingValues) {
  // 0xFFFFFE differs from white in the blue byte alone and is not counted, leaving a single white
  // pixel in column 3.
  auto img = testimg::filled(10, 4, 0xFFFFFE);
  img.set(3, 2, testimg::bgr(W));
  for (auto [first, end] :
       {std::pair{0, 0}, std::pair{4, 10}, std::pair{5, 3}, std::pair{-20, -1}, std::pair{10, 99}}) {
    const auto box = filters::white_box(img, first, end);
    EXPECT_TRUE(same(box, {})) << first << ".." << end << " " << describe(box);
  }
}

TEST(WhiteBox, PicturesBeyondAThousandPixelsGiveTheirRealBounds) {
  struct Case {
    const char* name;
    int w, h;
    std::vector<std::pair<int, int>> whites;  // (column, row from the bottom)
    filters::WhiteBox expected;
  };
  // A plain running minimum started at the default 1000 would report 1000 for whites at 1100;
  // these expectations require the real coordinates, and the last case shows the defaults coming
  // back when nothing is white.
  const Case cases[] = {
      {"whites only past column 1000", 1203, 3, {{1100, 1}, {1150, 0}}, {1100, 0, 1150, 1}},
      {"whites only past row 1000", 3, 1100, {{1, 1050}, {2, 1080}}, {1, 1050, 2, 1080}},
      {"one white pixel in the far corner", 1100, 1050, {{1099, 1049}}, {1099, 1049, 1099, 1049}},
      {"white at column and row 1000", 1001, 1001, {{1000, 1000}}, {1000, 1000, 1000, 1000}},
      {"whites on both sides of 1000", 1203, 1100, {{999, 1080}, {1150, 2}}, {999, 2, 1150, 1080}},
      {"no white pixel", 1203, 1100, {}, {1000, 1000, 0, 0}},
  };
  for (const Case& c : cases) {
    auto img = testimg::filled(c.w, c.h, 0x336699);
    for (auto [x, y] : c.whites) img.set(x, y, testimg::bgr(W));
    const auto box = filters::white_box(img, 0, c.w);
    EXPECT_TRUE(same(box, c.expected)) << c.name << ": " << describe(box);
  }
}

TEST(WhiteBox, ColumnsAreClampedToThePicture) {
  auto img = testimg::filled(10, 4, 0);
  img.set(0, 0, testimg::bgr(W));
  img.set(9, 3, testimg::bgr(W));
  const auto box = filters::white_box(img, -5, 1000);
  EXPECT_TRUE(same(box, {0, 0, 9, 3})) << describe(box);
}

TEST(WhiteBox, MatchesAPixelByPixelSearchOnPicturesFullOf255Bytes) {
  // Bytes of 255 that straddle pixels must not be taken for white pixels.
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    const int w = std::uniform_int_distribution<int>(1, 30)(rng), h = std::uniform_int_distribution<int>(1, 12)(rng);
    auto img = testimg::filled(w, h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Each channel is 255 when its own bit of r is set and otherwise takes a byte of r, so a
        // pixel is white only when all three bits are set.
        const auto r = rng();
        img.set(x, y,
                {static_cast<std::uint8_t>(r & 1 ? 255 : r >> 8), static_cast<std::uint8_t>(r & 2 ? 255 : r >> 16),
                 static_cast<std::uint8_t>(r & 4 ? 255 : r >> 24)});
      }
    const int first = std::uniform_int_distribution<int>(-2, w + 2)(rng),
              end = std::uniform_int_distribution<int>(-2, w + 2)(rng);
    // Starts from the same default as white_box, so a range with no white pixel must give the
    // untouched defaults from both.
    filters::WhiteBox expected;
    for (int y = 0; y < h; ++y)
      for (int x = std::max(first, 0); x < std::min(end, w); ++x) {
        if (img.get(x, y) != dib::Bgr{255, 255, 255}) continue;
        expected.xmin = std::min(expected.xmin, x);
        expected.xmax = std::max(expected.xmax, x);
        expected.ymin = std::min(expected.ymin, y);
        expected.ymax = std::max(expected.ymax, y);
      }
    const auto box = filters::white_box(img, first, end);
    ASSERT_TRUE(same(box, expected)) << "round " << round << ": " << describe(box) << " vs " << describe(expected);
  }
}

TEST(FirstWhiteColumn, FindsTheFirstWhitePixelOrTheEnd) {
  const auto img = testimg::from_rows({{0xFFFF00, 0x00FFFF, W, 0x123456, W}});
  // 0xFFFF00 and 0x00FFFF each lack one full byte and are passed over; the answer is a column
  // index, not a count.
  EXPECT_EQ(filters::first_white_column(img, 0, 0, 5), 2);
  EXPECT_EQ(filters::first_white_column(img, 0, 3, 5), 4);
  // With no white pixel in [first, end), the answer is end itself, also for an empty range.
  EXPECT_EQ(filters::first_white_column(img, 0, 0, 2), 2);
  EXPECT_EQ(filters::first_white_column(img, 0, 3, 3), 3);
}

}  // namespace
