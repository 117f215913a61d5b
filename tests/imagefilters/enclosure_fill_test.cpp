#include "imagefilters/enclosure_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/imagefilters/contour_pictures.h"
#include "tests/imagefilters/literal_fills.h"
#include "tests/support/test_images.h"

namespace {

using testimg::from_rows;
using testimg::pixels;
using testimg::Rgb;

constexpr Rgb B = 0x000000, W = 0xFFFFFF, G = 0x808080;

// A 9 x 7 grey picture with a closed black ring: columns 2 to 6, rows 1 to
// 5 from the bottom. With open_top the ring lacks its top side's middle.
dib::PackedDib ring(bool open_top = false) {
  auto img = testimg::filled(9, 7, G);
  testimg::draw_outline(img, 2, 1, 6, 5, B);
  if (open_top) img.set(4, 5, testimg::bgr(G));
  return img;
}

TEST(FillPoly2b, ClosedRingComesOutBlackWithItsInsideAndTheTopRowWhite) {
  auto img = ring();
  filters::fill_poly2b(img, 0, 9, 0, 6);
  EXPECT_EQ(pixels(img), pixels(from_rows({
                             {W, W, W, W, W, W, W, W, W},  // top row: outside the box
                             {W, W, B, B, B, B, B, W, W},
                             {W, W, B, B, B, B, B, W, W},
                             {W, W, B, B, B, B, B, W, W},
                             {W, W, B, B, B, B, B, W, W},
                             {W, W, B, B, B, B, B, W, W},
                             {W, W, W, W, W, W, W, W, W},
                         })));
}

TEST(FillPoly2b, UnderAGapInTheTopThePixelsStayWhite) {
  auto img = ring(true);
  filters::fill_poly2b(img, 0, 9, 0, 6);
  // Column 4 inside the ring walks up through the gap to row 6 (grey).
  for (int y = 2; y <= 5; ++y) EXPECT_EQ(testimg::rgb(img.get(4, y)), W) << "row " << y;
  EXPECT_EQ(testimg::rgb(img.get(3, 3)), B);
  EXPECT_EQ(testimg::rgb(img.get(4, 1)), B);  // the ring itself
}

TEST(FillPoly2b, AtColumnWidthTheRightWalkEndsOnTheNextRowsFirstPixel) {
  // Pixel (2, 1): left walk ends on (1, 1), up on (2, 2), down on (2, 0);
  // the right walk passes column 2 and ends on pixel index 1*3 + 3, which
  // is (0, 2).
  const auto with_corner = from_rows({{B, G, B}, {G, B, G}, {G, G, B}});
  const auto without_corner = from_rows({{G, G, B}, {G, B, G}, {G, G, B}});
  auto a = with_corner, b = without_corner;
  filters::fill_poly2b(a, 1, 3, 0, 2);
  filters::fill_poly2b(b, 1, 3, 0, 2);
  EXPECT_EQ(pixels(a), pixels(from_rows({{W, W, W}, {W, B, B}, {W, W, B}})));
  EXPECT_EQ(pixels(b), pixels(from_rows({{W, W, W}, {W, B, W}, {W, W, B}})));
}

TEST(FillPoly2b, BoxesBeyondThePictureAreClamped) {
  const auto base = ring();
  auto clamped = base, inside = base;
  filters::fill_poly2b(clamped, -50, 1000, -3, 6);
  filters::fill_poly2b(inside, 0, 9, 0, 6);
  EXPECT_EQ(pixels(clamped), pixels(inside));
  // The whole picture, including the top row: the ring still comes out
  // black (the upward walks end on rows inside it).
  auto all = base;
  filters::fill_poly2b(all, 0, 9, 0, 1 << 30);
  EXPECT_EQ(testimg::rgb(all.get(4, 3)), B);
  EXPECT_EQ(testimg::rgb(all.get(0, 6)), W);
  // An empty or inverted box leaves everything white, black pixels too.
  for (auto box : {std::vector<int>{5, 5, 0, 7}, {0, 9, 4, 2}, {20, 30, 0, 7}}) {
    auto img = base;
    filters::fill_poly2b(img, box[0], box[1], box[2], box[3]);
    EXPECT_EQ(pixels(img), std::vector<Rgb>(63, W));
  }
}

TEST(FillPoly2, WidensTheRowsByFive) {
  // Given rows 3 to 2 (none), rows -2 to 6 are processed: the whole ring.
  auto img = ring();
  filters::fill_poly2(img, 0, 9, 3, 2);
  EXPECT_EQ(testimg::rgb(img.get(4, 3)), B);
  EXPECT_EQ(testimg::rgb(img.get(2, 5)), B);
  // Rows 0 and 6 are inside the widened box but not enclosed.
  EXPECT_EQ(testimg::rgb(img.get(4, 6)), W);
  EXPECT_EQ(testimg::rgb(img.get(4, 0)), W);
}

TEST(FillPoly3, WhiteRingOnBlackFillsWhiteAndTheOutsideBlack) {
  auto img = testimg::filled(7, 6, G);
  testimg::draw_outline(img, 1, 1, 4, 4, W);
  filters::fill_poly3(img, 0, 7, 5, 0);  // rows 0 to 4 processed
  EXPECT_EQ(pixels(img), pixels(from_rows({
                             {B, B, B, B, B, B, B},  // row 5: outside the box
                             {B, W, W, W, W, B, B},
                             {B, W, W, W, W, B, B},
                             {B, W, W, W, W, B, B},
                             {B, W, W, W, W, B, B},
                             {B, B, B, B, B, B, B},
                         })));
}

struct RowCase {
  const char* name;
  std::vector<Rgb> in;
  std::vector<Rgb> out;
};

TEST(FillPoly, AlternatesBetweenBlackRuns) {
  const RowCase cases[] = {
      {"two black runs", {G, G, B, G, G, B, G}, {W, W, B, B, B, B, W}},
      {"nothing black after the inside run", {G, B, G, G, G}, {W, B, B, W, W}},
      {"starts black", {B, G, G, B, G}, {B, B, B, B, W}},
      {"no black", {G, G, G}, {W, W, W}},
      {"all black", {B, B}, {B, B}},
      {"white counts as not black", {W, B, W, B, W}, {W, B, B, B, W}},
      {"three black runs", {G, B, G, B, G, B, G, G}, {W, B, B, B, W, B, B, W}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = testimg::from_pixels(static_cast<int>(c.in.size()), 1, c.in);
    filters::fill_poly(img);
    EXPECT_EQ(pixels(img), c.out);
  }
}

TEST(FillPoly, EachRowStartsOutside) {
  auto img = from_rows({{G, B, G}, {G, B, G}});
  filters::fill_poly(img);
  EXPECT_EQ(pixels(img), pixels(from_rows({{W, B, B}, {W, B, B}})));
}

// The fast fills against their literal forms: same bytes, padding included,
// on many random pictures of every width and boxes inside, across and
// beyond the picture.
class FillsMatchTheirLiteralForms : public ::testing::Test {
 protected:
  std::mt19937 rng{20240611};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  template <class Fast, class Slow>
  void check(Rgb marker, Fast fast, Slow slow, int rounds) {
    for (int round = 0; round < rounds; ++round) {
      const int w = pick(1, 37), h = pick(1, 29);
      const auto picture = testimg::random_contours(rng, w, h, marker);
      int box[4];
      if (pick(0, 4) == 0) {
        box[0] = 0, box[1] = w, box[2] = 0, box[3] = h - 1;
      } else {
        box[0] = pick(-3, w + 3), box[1] = pick(-3, w + 3), box[2] = pick(-9, h + 9), box[3] = pick(-9, h + 9);
      }
      SCOPED_TRACE(testing::Message() << "round " << round << ": " << w << " x " << h << ", box " << box[0] << " "
                                      << box[1] << " " << box[2] << " " << box[3]);
      auto a = picture, b = picture;
      fast(a, box);
      slow(b, box);
      ASSERT_EQ(a.bytes(), b.bytes());
    }
  }
};

TEST_F(FillsMatchTheirLiteralForms, FillPoly2b) {
  check(
      B, [](auto& img, const int* b) { filters::fill_poly2b(img, b[0], b[1], b[2], b[3]); },
      [](auto& img, const int* b) { literal::fill_poly2b(img, b[0], b[1], b[2], b[3]); }, 3000);
}

TEST_F(FillsMatchTheirLiteralForms, FillPoly2) {
  check(
      B, [](auto& img, const int* b) { filters::fill_poly2(img, b[0], b[1], b[2], b[3]); },
      [](auto& img, const int* b) { literal::fill_poly2(img, b[0], b[1], b[2], b[3]); }, 2000);
}

TEST_F(FillsMatchTheirLiteralForms, FillPoly3) {
  check(
      W, [](auto& img, const int* b) { filters::fill_poly3(img, b[0], b[1], b[2], b[3]); },
      [](auto& img, const int* b) { literal::fill_poly3(img, b[0], b[1], b[2], b[3]); }, 2000);
}

TEST_F(FillsMatchTheirLiteralForms, FillPoly) {
  check(
      B, [](auto& img, const int*) { filters::fill_poly(img); }, [](auto& img, const int*) { literal::fill_poly(img); },
      2000);
}

TEST_F(FillsMatchTheirLiteralForms, FillPoly2bOnAPhotoSizedPicture) {
  // The drilled-lens module's call on a lens picture of the photo's size.
  auto picture = testimg::random_contours(rng, 592, 496, B);
  for (int k = 0; k < 4000; ++k) {  // a lens outline
    const double a = k * 3.14159265358979 / 2000.0;
    const int x = 150 + static_cast<int>(120 * std::cos(a)), y = 250 + static_cast<int>(90 * std::sin(a));
    picture.set(x, y, testimg::bgr(B));
  }
  auto a = picture, b = picture;
  filters::fill_poly2b(a, 0, 592, 0, 495);
  literal::fill_poly2b(b, 0, 592, 0, 495);
  EXPECT_EQ(a.bytes(), b.bytes());
  EXPECT_EQ(testimg::rgb(a.get(150, 250)), B);
}

}  // namespace
