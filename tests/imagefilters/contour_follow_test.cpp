#include "imagefilters/contour_follow.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_images.h"

namespace {

using filters::ChainPoint;
using testimg::Rgb;

constexpr int kPathInts = 2 * (filters::kContourSteps + 1);

// A picture of blue value 0 with the given pixels set to blue value v.
dib::PackedDib blue_points(int w, int h, const std::vector<ChainPoint>& points, std::uint8_t v) {
  auto img = testimg::filled(w, h, 0x102000);  // red 16, green 32, blue 0
  for (auto p : points) img.set(p.x, p.y, {v, 7, 9});
  return img;
}

// Two neighbours of a start, the first earlier than the second in a
// follower's order.
struct OrderCase {
  const char* name;
  ChainPoint first, second;
};

std::vector<ChainPoint> square_outline() {
  return {{10, 10}, {11, 10}, {12, 10}, {12, 11}, {12, 12}, {11, 12}, {10, 12}, {10, 11}};
}

TEST(FollowChain, GoesRoundASquareOutline) {
  auto img = blue_points(20, 20, square_outline(), 128);
  const auto chain = filters::follow_chain(img, 10 * 20 + 5);
  EXPECT_EQ(chain, square_outline());
  // Visited points other than the start are painted red in the copy.
  EXPECT_EQ(testimg::rgb(img.get(11, 10)), 0xFF0000u);
  EXPECT_EQ(img.get(10, 10).b, 128);
}

TEST(FollowChain, AnIsolatedPixelIsAChainOfOne) {
  auto img = blue_points(8, 6, {{3, 2}}, 128);
  EXPECT_EQ(filters::follow_chain(img, 0), (std::vector<ChainPoint>{{3, 2}}));
}

TEST(FollowChain, StartsAtTheFirstChainPixelInPixelOrder) {
  // From index 2*8 + 5 the scan runs to the end of row 2, then row 3.
  auto img = blue_points(8, 6, {{0, 2}, {2, 3}}, 128);
  EXPECT_EQ(filters::follow_chain(img, 2 * 8 + 5), (std::vector<ChainPoint>{{2, 3}}));
}

TEST(FollowChain, NothingFoundOrAStartOutsideGivesNoChain) {
  auto img = blue_points(8, 6, {{1, 2}}, 128);
  EXPECT_TRUE(filters::follow_chain(img, 2 * 8 + 2).empty());
  EXPECT_TRUE(filters::follow_chain(img, -1).empty());
  EXPECT_TRUE(filters::follow_chain(img, 48).empty());
  EXPECT_TRUE(filters::follow_chain(img, 1LL << 40).empty());
}

TEST(FollowChain, NeighboursBeyondThePictureSideAreNotInTheChain) {
  // The last pixel of row 2 and the first of row 3 follow each other in
  // pixel order but are not neighbours.
  auto img = blue_points(8, 6, {{7, 2}, {0, 3}}, 128);
  EXPECT_EQ(filters::follow_chain(img, 2 * 8 + 7), (std::vector<ChainPoint>{{7, 2}}));
  // A chain along the picture's top and right edges is followed to its end.
  auto edge = blue_points(4, 3, {{1, 2}, {2, 2}, {3, 2}, {3, 1}}, 128);
  EXPECT_EQ(filters::follow_chain(edge, 2 * 4), (std::vector<ChainPoint>{{1, 2}, {2, 2}, {3, 2}, {3, 1}}));
}

TEST(FollowChain, TakesTheNeighboursInTheirFixedOrder) {
  // Around the start (5, 5), two chain pixels: the one earlier in the order
  // right, left, above, below, above right, below left, below right, above
  // left is the second point. Rows count from the bottom.
  const OrderCase cases[] = {
      {"right before left", {6, 5}, {4, 5}},
      {"left before above", {4, 5}, {5, 6}},
      {"above before below", {5, 6}, {5, 4}},
      {"below before above right", {5, 4}, {6, 6}},
      {"above right before below left", {6, 6}, {4, 4}},
      {"below left before below right", {4, 4}, {6, 4}},
      {"below right before above left", {6, 4}, {4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = blue_points(11, 11, {{5, 5}, c.first, c.second}, 128);
    const auto chain = filters::follow_chain(img, 5 * 11 + 5);
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[0], (ChainPoint{5, 5}));
    EXPECT_EQ(chain[1], c.first);
  }
}

TEST(ChainText, WritesNumberedLinesWithCrLf) {
  EXPECT_EQ(filters::chain_text({{10, 10}, {11, 9}}), "x(0)=10\r\ny(0)=10\r\nx(1)=11\r\ny(1)=9\r\n");
  EXPECT_EQ(filters::chain_text({}), "");
}

TEST(SuitContour, FollowsALineToItsEndThenKeepsWalking) {
  std::vector<ChainPoint> line;
  for (int x = 3; x <= 10; ++x) line.push_back({x, 2});
  const auto img = blue_points(20, 5, line, 200);
  std::vector<int> path(kPathInts + 2, -1);
  // Column 3 of row 2 from the bottom is y = 5 - 2 = 3 counted from the top.
  ASSERT_TRUE(filters::suit_contour(img, 3, 3, path.data()));
  for (int k = 0; k <= 7; ++k) {
    EXPECT_EQ(path[2 * k], 3 + k) << "step " << k;
    EXPECT_EQ(path[2 * k + 1], 2) << "step " << k;
  }
  // At the end every neighbour but the excluded left one differs by 200:
  // the first in order, above left, wins.
  EXPECT_EQ(path[16], 9);
  EXPECT_EQ(path[17], 3);
  for (int k = 0; k < kPathInts; k += 2) {
    ASSERT_TRUE(img.contains(path[k], path[k + 1])) << "entry " << k;
  }
  EXPECT_EQ(path[kPathInts], -1);  // nothing written past 2000 integers
}

TEST(SuitContour, TiesGoToTheFirstNeighbourInIndexOrder) {
  // From (5, 5) (y = 11 - 5 = 6 from the top) of blue 40 on blue 0, two
  // neighbours of blue 40 tie nearest: the earlier in the order above left,
  // above, above right, left, right, below left, below, below right is the
  // first step.
  const OrderCase cases[] = {
      {"above left before above", {4, 6}, {5, 6}},  {"above before above right", {5, 6}, {6, 6}},
      {"above right before left", {6, 6}, {4, 5}},  {"left before right", {4, 5}, {6, 5}},
      {"right before below left", {6, 5}, {4, 4}},  {"below left before below", {4, 4}, {5, 4}},
      {"below before below right", {5, 4}, {6, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto img = blue_points(11, 11, {{5, 5}, c.first, c.second}, 40);
    std::vector<int> path(kPathInts);
    ASSERT_TRUE(filters::suit_contour(img, 5, 6, path.data()));
    EXPECT_EQ(path[0], 5);
    EXPECT_EQ(path[1], 5);
    EXPECT_EQ(path[2], c.first.x);
    EXPECT_EQ(path[3], c.first.y);
  }
}

TEST(SuitContour, LeftOfColumnZeroIsTheLastPixelOfTheRowBelow) {
  const auto img = blue_points(6, 5, {{0, 2}, {5, 1}}, 50);
  std::vector<int> path(kPathInts);
  ASSERT_TRUE(filters::suit_contour(img, 0, 3, path.data()));
  EXPECT_EQ(path[2], 5);
  EXPECT_EQ(path[3], 1);
}

TEST(SuitContour, NeighboursOutsideThePictureAreSkipped) {
  // On the top row the three upper neighbours lie outside: on a uniform
  // picture the left one is the first left.
  const auto img = blue_points(6, 4, {}, 0);
  std::vector<int> path(kPathInts);
  ASSERT_TRUE(filters::suit_contour(img, 3, 1, path.data()));
  EXPECT_EQ(path[0], 3);
  EXPECT_EQ(path[1], 3);
  EXPECT_EQ(path[2], 2);
  EXPECT_EQ(path[3], 3);
  // In a one-pixel picture the walk never leaves its pixel.
  const auto dot = blue_points(1, 1, {}, 0);
  ASSERT_TRUE(filters::suit_contour(dot, 0, 1, path.data()));
  EXPECT_EQ(path[kPathInts - 2], 0);
  EXPECT_EQ(path[kPathInts - 1], 0);
}

TEST(SuitContour, AStartOutsideThePictureLeavesThePathAlone) {
  const auto img = blue_points(6, 4, {}, 0);
  for (auto [x, y] :
       {std::pair{-1, 2}, std::pair{6, 2}, std::pair{2, 0}, std::pair{2, 5}, std::pair{2, -2147483647 - 1}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    std::vector<int> path(kPathInts, -9);
    EXPECT_FALSE(filters::suit_contour(img, x, y, path.data()));
    EXPECT_EQ(path, std::vector<int>(kPathInts, -9));
  }
}

TEST(TracePoints, PaintsPointsRedAndSkipsThoseOutside) {
  struct P {
    long x, y;
  };
  auto img = testimg::filled(4, 3, 0x123456);
  const P points[] = {{0, 0}, {3, 2}, {4, 0}, {-1, 1}, {1, 3}, {2, -5}};
  filters::trace_points(img, points, 6);
  std::vector<Rgb> expected(12, 0x123456);
  expected[0] = expected[11] = 0xFF0000;
  EXPECT_EQ(testimg::pixels(img), expected);
}

}  // namespace
