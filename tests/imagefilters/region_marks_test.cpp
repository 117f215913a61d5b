/*
 * Checks two region filters on hand-worked pictures and on random ones. cherche_identique picks a
 * reference pixel at index (h - y + 1) * w - x. It turns each pixel black when the mean of its
 * three bytes lies strictly within 10 of the reference's grey, and white otherwise. When that
 * index falls outside the picture it returns false and leaves the picture as it was. detect_poly
 * paints, inside a clamped box, the region pixels that touch a non-region side neighbour or the
 * picture edge with the border grey M. Its output is also compared byte for byte with the plain
 * scan in literal.
 */
#include "imagefilters/region_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/imagefilters/contour_pictures.h"
#include "tests/imagefilters/literal_fills.h"
#include "tests/support/test_images.h"

namespace {

using testimg::pixels;
using testimg::Rgb;

constexpr Rgb B = 0x000000, W = 0xFFFFFF, M = 0x808080;  // M: a border pixel

// Puts v into all three bytes of 0xRRGGBB, so grey(100) has a mean of exactly 100.
Rgb grey(int v) { return (Rgb(v) << 16) | (Rgb(v) << 8) | Rgb(v); }

TEST(ChercheIdentique, KeepsGreysStrictlyWithinTenOfTheReference) {
  // 4 x 3: the reference index (3 - 2 + 1) * 4 - 1 = 7 is column 3 of row 1.
  std::vector<Rgb> in(12, grey(200));
  in[7] = grey(100);
  // The reference grey is 100, so the kept band is 91..109: 91 and 109 turn black, while 90 and
  // 110, on the band's open ends, turn white.
  in[0] = grey(91);
  in[1] = grey(109);
  in[2] = grey(90);
  in[3] = grey(110);
  in[4] = 0x5A6E64;  // (90 + 110 + 100) div 3 = 100
  auto img = testimg::from_pixels(4, 3, in);
  ASSERT_TRUE(filters::cherche_identique(img, 1, 2));
  // Index 7 is the reference itself and lies in its own band; the 200 greys are far outside it.
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{B, B, W, W, B, W, W, B, W, W, W, W}));
}

TEST(ChercheIdentique, AReferenceOutsideThePictureIsRefused) {
  const auto picture = testimg::random(4, 3, 3);
  // (x, y) -> index (3 - y + 1) * 4 - x.
  for (auto [x, y] :
       {std::pair{0, 1}, std::pair{-1, 1}, std::pair{0, 5}, std::pair{1, -100000}, std::pair{1, 2000000000}}) {
    SCOPED_TRACE(testing::Message() << x << ", " << y);
    // Each try uses a fresh copy, so a refused call can be checked to leave every byte untouched.
    // (0, 1) gives 12 and (-1, 1) gives 13, both past the last of 12 pixels; (0, 5) gives -4; the
    // extreme y values land far outside in either direction.
    auto img = picture;
    EXPECT_FALSE(filters::cherche_identique(img, x, y));
    EXPECT_EQ(img.bytes(), picture.bytes());
  }
  auto img = picture;
  EXPECT_TRUE(filters::cherche_identique(img, 4, 3));  // index 0
}

TEST(ChercheIdentique, EveryPixelOfAWidePictureFollowsTheRule) {
  // Widths around the five- and ten-pixel steps of the fast paths, greys near the
  // reference and far from it, references near 0 and 255.
  std::mt19937 rng(8);
  for (int round = 0; round < 300; ++round) {
    const int w = std::uniform_int_distribution<int>(1, 90)(rng), h = std::uniform_int_distribution<int>(1, 4)(rng);
    auto img = testimg::random(w, h, static_cast<std::uint32_t>(round));
    // Every third round puts the reference near 0 and the next one near 255, where the clamp below
    // piles greys up at the ends of the range.
    const int g = round % 3 == 0 ? 3 : round % 3 == 1 ? 250 : static_cast<int>(rng() % 256);
    for (int k = 0; k < w * h; ++k) {
      const int v = std::clamp(g + std::uniform_int_distribution<int>(-12, 12)(rng), 0, 255);
      // Only about half the pixels get a nearby grey; the rest keep their random colours.
      if (rng() % 2)
        img.set(k % w, k / w,
                {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)});
    }
    const int x = 1 + static_cast<int>(rng() % w), y = h;  // index (h - h + 1) * w - x = w - x: row 0
    img.set(w - x, 0, {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g)});
    const auto before = img;
    ASSERT_TRUE(filters::cherche_identique(img, x, y));
    for (int k = 0; k < w * h; ++k) {
      const auto p = before.get(k % w, k / w);
      // The expected grey is the integer mean of the bytes from before the call, and the band is
      // open at both ends.
      const int v = (p.b + p.g + p.r) / 3;
      ASSERT_EQ(testimg::rgb(img.get(k % w, k / w)), (g - 10 < v && v < g + 10) ? B : W)
          << "round " << round << " pixel " << k << " grey " << v << " reference " << g;
    }
  }
}

TEST(DetectPoly, MarksTheEdgeOfAWhiteSquare) {
  auto img = testimg::from_rows({
      {B, B, B, B, B, B},
      {B, W, W, W, W, B},
      {B, W, W, W, W, B},
      {B, W, W, W, W, B},
      {B, B, B, B, B, B},
  });
  // The box covers the white square, so white pixels with a black side neighbour become M, and
  // only the two inner ones stay white.
  filters::detect_poly(img, 1, 4, 1, 3);
  EXPECT_EQ(pixels(img), pixels(testimg::from_rows({
                             {B, B, B, B, B, B},
                             {B, M, M, M, M, B},
                             {B, M, W, W, M, B},
                             {B, M, M, M, M, B},
                             {B, B, B, B, B, B},
                         })));
}

TEST(DetectPoly, ThePictureEdgeIsABorderAndTheBoxIsClamped) {
  auto img = testimg::filled(3, 3, W);
  // The box reaches far past every side, yet only the 3 x 3 picture changes; the eight outer
  // pixels touch the picture edge, so only the centre stays white.
  filters::detect_poly(img, -10, 10, -10, 10);
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{M, M, M, M, W, M, M, M, M}));
}

TEST(DetectPoly, TestsTheBlueByteOnly) {
  // The middle pixel is pure blue; its neighbours' blue bytes are 121, or
  // 120 for one of them.
  const Rgb n = 0xFF0079;
  // The black corners do not make the middle a border, so diagonal neighbours are not looked at.
  auto inside = testimg::from_rows({{B, n, B}, {n, 0x0000FF, n}, {B, n, B}});
  filters::detect_poly(inside, 1, 1, 1, 1);
  EXPECT_EQ(testimg::rgb(inside.get(1, 1)), 0x0000FFu);
  // Lowering one neighbour's blue byte from 121 to 120 is enough to make the middle a border,
  // whatever the red bytes hold.
  auto border = testimg::from_rows({{B, n, B}, {n, 0x0000FF, 0x000078}, {B, n, B}});
  filters::detect_poly(border, 1, 1, 1, 1);
  EXPECT_EQ(testimg::rgb(border.get(1, 1)), M);
}

TEST(DetectPoly, MatchesTheColumnByColumnScan) {
  std::mt19937 rng(31);
  for (int round = 0; round < 500; ++round) {
    const int w = std::uniform_int_distribution<int>(1, 25)(rng), h = std::uniform_int_distribution<int>(1, 25)(rng);
    auto d = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Box ends run from two before the picture to one past it and may come in either order.
    const int x0 = d(-2, w + 1), x1 = d(-2, w + 1), y0 = d(-2, h + 1), y1 = d(-2, h + 1);
    const auto picture = testimg::random_contours(rng, w, h, W);
    auto a = picture, b = picture;
    filters::detect_poly(a, x0, x1, y0, y1);
    literal::detect_poly(b, x0, x1, y0, y1);
    ASSERT_EQ(a.bytes(), b.bytes()) << "round " << round;
  }
}

}  // namespace
