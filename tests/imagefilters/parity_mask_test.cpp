#include "imagefilters/parity_mask.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/imagefilters/contour_pictures.h"
#include "tests/imagefilters/literal_fills.h"
#include "tests/support/test_images.h"

namespace {

using testimg::pixels;
using testimg::Rgb;

constexpr Rgb B = 0x000000, W = 0xFFFFFF, U = 0x0000FF;  // U: painted blue

void outline(dib::PackedDib& img, int x0, int y0, int x1, int y1) { testimg::draw_outline(img, x0, y0, x1, y1, W); }

Rgb at(const dib::PackedDib& img, int x, int y) { return testimg::rgb(img.get(x, y)); }

// What a filled outline looks like: the outline white, its inside blue.
Rgb filled_outline(int x, int y, int x0, int y0, int x1, int y1) {
  if (x < x0 || x > x1 || y < y0 || y > y1) return B;
  return (x == x0 || x == x1 || y == y0 || y == y1) ? W : U;
}

TEST(KeepWhite, WhiteStaysAndEverythingElseTurnsBlack) {
  auto img = testimg::from_pixels(4, 1, {W, 0xFFFFFE, 0x0000FF, 0x123456});
  filters::keep_white(img);
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{W, B, B, B}));
}

TEST(ChercheMasqueH, FillsOneRingInEachHalf) {
  auto img = testimg::filled(20, 8, 0x405060);
  outline(img, 2, 1, 7, 6);
  outline(img, 12, 2, 17, 5);
  filters::cherche_masque_h(img);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 20; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      const Rgb expected = x < 10 ? filled_outline(x, y, 2, 1, 7, 6) : filled_outline(x, y, 12, 2, 17, 5);
      EXPECT_EQ(at(img, x, y), expected);
    }
}

TEST(ChercheMasqueH, PaintsAfterTheFirstAndThirdWhiteRunUpToTheHalf) {
  auto img = testimg::from_pixels(20, 1, {B, W, B, W, B, W, B, B, B, B, B, B, B, B, B, B, B, B, B, B});
  filters::cherche_masque_h(img);
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{B, W, U, W, B, W, U, U, U, U, B, B, B, B, B, B, B, B, B, B}));
}

TEST(ChercheMasqueH, ARowWithOneWhiteRunTakesTheRowBelow) {
  auto img = testimg::filled(20, 8, B);
  outline(img, 2, 1, 7, 6);
  img.set(2, 3, testimg::bgr(B));  // a gap in the left side: row 3 holds one white run
  filters::cherche_masque_h(img);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(at(img, x, 3), at(img, x, 2)) << "column " << x;
  EXPECT_EQ(at(img, 4, 3), U);
}

TEST(ChercheMasqueH, ARingAloneInTheLeftHalfStaysARing) {
  // The right half holds no white: its rows copy nothing, so the left
  // half's fill is kept as it is.
  auto img = testimg::filled(20, 8, B);
  outline(img, 2, 1, 7, 6);
  filters::cherche_masque_h(img);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 20; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      EXPECT_EQ(at(img, x, y), x < 10 ? filled_outline(x, y, 2, 1, 7, 6) : B);
    }
}

TEST(ChercheMasqueH, ARingAloneInTheRightHalfFillsOnlyItsSpan) {
  auto img = testimg::filled(20, 8, B);
  outline(img, 12, 1, 18, 6);
  img.set(12, 3, testimg::bgr(B));  // row 3 copies row 2, on the right span only
  filters::cherche_masque_h(img);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_EQ(at(img, x, y), B) << "(" << x << ", " << y << ")";
  EXPECT_EQ(at(img, 12, 3), W);
  EXPECT_EQ(at(img, 15, 3), U);
}

TEST(ParityMasks, ARingAboveRowAThousandKeepsItsBottomRow) {
  // Its lowest row holds one white run: it must not be counted as lying
  // above the ring's lowest row and take the black row below it.
  auto img = testimg::filled(24, 1100, 0x405060);
  outline(img, 2, 1050, 8, 1080);
  for (int split : {-1, 12, 10}) {
    auto out = img;
    if (split < 0) {
      filters::cherche_masque_h(out);
    } else {
      filters::cherche_masque_h2(out, split);
    }
    for (int y = 0; y < 1100; ++y)
      for (int x = 0; x < 24; ++x)
        ASSERT_EQ(at(out, x, y), filled_outline(x, y, 2, 1050, 8, 1080))
            << "split " << split << " (" << x << ", " << y << ")";
  }
}

TEST(ChercheMasqueH2, DividesAtSplitAndCopiesTheLeftSpanOnly) {
  auto img = testimg::filled(20, 8, B);
  outline(img, 0, 1, 4, 6);
  img.set(0, 3, testimg::bgr(B));  // row 3 of the left span: one white run
  img.set(6, 2, testimg::bgr(W));  // column 6 (split) belongs to no span
  filters::cherche_masque_h2(img, 6);
  EXPECT_EQ(at(img, 2, 3), U);  // copied from row 2
  EXPECT_EQ(at(img, 0, 3), W);
  EXPECT_EQ(at(img, 6, 3), B);  // not copied
  EXPECT_EQ(at(img, 6, 2), W);
  EXPECT_EQ(at(img, 5, 2), B);  // after the second white run: not painted
}

TEST(ChercheMasqueH2, EachSpanCopiesOnlyBetweenItsOwnWhiteRows) {
  // The right ring is taller than the left one; the left span's rows above
  // its ring stay black.
  auto img = testimg::filled(20, 10, B);
  outline(img, 1, 2, 5, 4);
  outline(img, 10, 0, 16, 9);
  filters::cherche_masque_h2(img, 8);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(img, x, y), filled_outline(x, y, 1, 2, 5, 4)) << x << ", " << y;
  EXPECT_EQ(at(img, 13, 5), U);
}

TEST(ChercheMasqueH2, SplitIsClampedToThePicture) {
  std::mt19937 rng(5);
  const auto picture = testimg::random_contours(rng, 21, 15, W);
  for (auto [given, clamped] : {std::pair{-7, 0}, std::pair{400, 21}}) {
    auto a = picture, b = picture;
    filters::cherche_masque_h2(a, given);
    filters::cherche_masque_h2(b, clamped);
    EXPECT_EQ(a.bytes(), b.bytes()) << given;
  }
}

TEST(ParityMasks, MatchTheirLiteralForms) {
  std::mt19937 rng(77);
  for (int round = 0; round < 2000; ++round) {
    const int w = std::uniform_int_distribution<int>(1, 41)(rng);
    const int h = std::uniform_int_distribution<int>(1, 30)(rng);
    const int split = std::uniform_int_distribution<int>(-3, w + 3)(rng);
    const auto picture = testimg::random_contours(rng, w, h, W);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << w << " x " << h << ", split " << split);
    auto a = picture, b = picture;
    filters::cherche_masque_h(a);
    literal::cherche_masque_h(b);
    ASSERT_EQ(a.bytes(), b.bytes());
    a = picture, b = picture;
    filters::cherche_masque_h2(a, split);
    literal::cherche_masque_h2(b, split);
    ASSERT_EQ(a.bytes(), b.bytes());
  }
}

}  // namespace
