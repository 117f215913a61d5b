/*
 * Tests the in-process lens tint filters. tint_band picks the rows to tint. teinte_verre blends
 * those rows toward a colour at one weight, and degrade_verre fades the weight row by row from the
 * top. The "2" variants only tint photo pixels whose mask pixel, at the same index, has blue 255,
 * and they return false when the mask holds fewer pixels than the photo. Expected values come from
 * blended, which is (t * colour + 50 * pixel) / divisor per channel, and from changed_rows. A band
 * always runs from its top row down to just above its bottom row.
 */
#include "imagefilters/lens_tint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/support/test_images.h"

namespace {

using testimg::pixels;
using testimg::Rgb;

constexpr Rgb W = 0xFFFFFF;
constexpr std::uint32_t kRedColour = 0x0000FF;  // COLORREF: red in the low byte

// The divisor is passed separately so degrade tests can use the second value that fade_weights
// returns. The cast keeps only the low byte of the quotient.
std::uint8_t blend(unsigned t, unsigned divisor, unsigned c, unsigned p) {
  return static_cast<std::uint8_t>((t * c + 50 * p) / divisor);
}

// The pixel blended at weight t with divisor d; colour is a COLORREF.
Rgb blended(Rgb pixel, std::uint32_t colour, unsigned t, unsigned d) {
  // A COLORREF keeps red in its low byte, while a packed pixel keeps red in bits 16 to 23; each
  // channel is paired accordingly.
  const unsigned r = blend(t, d, colour & 0xFF, (pixel >> 16) & 0xFF);
  const unsigned g = blend(t, d, (colour >> 8) & 0xFF, (pixel >> 8) & 0xFF);
  const unsigned b = blend(t, d, (colour >> 16) & 0xFF, pixel & 0xFF);
  return (r << 16) | (g << 8) | b;
}

// Rows of the picture that differ from the original.
std::vector<int> changed_rows(const dib::PackedDib& before, const dib::PackedDib& after) {
  std::vector<int> rows;
  // Scans from the top row down and stops at a row's first difference, so each changed row appears
  // once, in descending order.
  for (int y = after.height() - 1; y >= 0; --y)
    for (int x = 0; x < after.width(); ++x)
      if (before.get(x, y) != after.get(x, y)) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// A picture whose every pixel changes under any tint of weight > 0 with
// the colour 0x102030.
dib::PackedDib tintable(int w, int h) { return testimg::filled(w, h, 0xC8C8C8); }

// When both arguments are non-zero, tint_band takes them as they are.
TEST(TintBand, TakesTheArgumentsWhenBothAreNonZero) {
  const auto photo = tintable(6, 20);
  const auto band = filters::tint_band(photo, 10, 5);
  EXPECT_EQ(band.top, 10);
  EXPECT_EQ(band.bottom, 5);
}

TEST(TintBand, OtherwiseFromThePhotosWhitePixels) {
  auto photo = tintable(6, 20);
  photo.set(2, 14, testimg::bgr(W));
  photo.set(5, 3, testimg::bgr(W));
  // 0xFFFFFE is not white: only exact white counts. Either argument at zero switches to the white
  // pixels' highest row (14) and lowest row (3).
  photo.set(0, 9, testimg::bgr(0xFFFFFE));
  for (auto [top, bottom] : {std::pair{10, 0}, std::pair{0, 5}, std::pair{0, 0}}) {
    const auto band = filters::tint_band(photo, top, bottom);
    EXPECT_EQ(band.top, 14);
    EXPECT_EQ(band.bottom, 3);
  }
}

TEST(TintBand, WithoutWhiteTheBandIsThePicturesHeight) {
  const auto band = filters::tint_band(tintable(6, 20), 0, 0);
  // With no white pixel, the top is the height itself, one past the last row.
  EXPECT_EQ(band.top, 20);
  EXPECT_EQ(band.bottom, 0);
}

TEST(TeinteVerre, TintsRowsTopDownToJustAboveBottom) {
  const auto photo = tintable(5, 16);
  auto img = photo;
  filters::teinte_verre(img, 10, 5, 0x102030, 40);
  // The bottom row 5 stays unchanged. The divisor 90 is the weight 40 plus 50.
  EXPECT_EQ(changed_rows(photo, img), (std::vector<int>{10, 9, 8, 7, 6}));
  EXPECT_EQ(testimg::rgb(img.get(3, 8)), blended(0xC8C8C8, 0x102030, 40, 90));
}

TEST(TeinteVerre, DensityFiftyOfPureRedHalvesTowardsRed) {
  auto img = testimg::from_pixels(3, 3, std::vector<Rgb>(9, 0x6496C8));  // red 100, green 150, blue 200
  filters::teinte_verre(img, 2, 1, kRedColour, 50);
  EXPECT_EQ(testimg::rgb(img.get(1, 2)), (Rgb((255 + 100) / 2) << 16) | (Rgb(150 / 2) << 8) | Rgb(200 / 2));
  EXPECT_EQ(testimg::rgb(img.get(1, 1)), 0x6496C8u);
}

// A weight at or below zero leaves every byte as it was, down to -32768.
TEST(TeinteVerre, DensityZeroOrBelowChangesNothing) {
  const auto photo = testimg::random(7, 9, 4);
  for (int density : {0, -1, -50, -32768}) {
    auto img = photo;
    filters::teinte_verre(img, 8, 1, 0x00FF00, density);
    EXPECT_EQ(img.bytes(), photo.bytes()) << density;
  }
}

TEST(TeinteVerre, ThePhotosHeightBoundsTheFallbackBand) {
  // No white pixel: rows h - 1 down to 1; row 0 keeps its colours.
  const auto photo = tintable(592, 496);
  auto img = photo;
  filters::teinte_verre(img, 0, 0, 0x102030, 30);
  const auto rows = changed_rows(photo, img);
  // The top, 496, is past the picture, so tinting starts at row 495 and stops above row 0: 495
  // rows.
  ASSERT_EQ(rows.size(), 495u);
  EXPECT_EQ(rows.front(), 495);
  EXPECT_EQ(rows.back(), 1);
  // A shorter picture uses its own height, not the photo's 496.
  const auto small = tintable(4, 12);
  auto tinted = small;
  filters::teinte_verre(tinted, 0, 0, 0x102030, 30);
  EXPECT_EQ(changed_rows(small, tinted), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(TeinteVerre, RowsAreClippedToThePicture) {
  const auto photo = tintable(3, 6);
  // Each case is top, bottom, then the first and last changed rows, where first -1 means no row
  // changes. A top past the picture clips to row 5, a negative bottom reaches row 0, and a top at
  // or below the bottom changes nothing.
  for (auto [top, bottom, first, last] :
       {std::tuple{3, -5, 3, 0}, std::tuple{30000, 4, 5, 5}, std::tuple{-2, -9, -1, -1},
        std::tuple{32767, -32768, 5, 0}, std::tuple{4, 10, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << top << " .. " << bottom);
    auto img = photo;
    filters::teinte_verre(img, top, bottom, 0x102030, 60);
    std::vector<int> expected;
    // When first is -1 the loop never runs, so no changed row is expected.
    for (int y = first; y >= last && first >= 0; --y) expected.push_back(y);
    EXPECT_EQ(changed_rows(photo, img), expected);
  }
}

TEST(DegradeVerre, FadesByDensityOverRowsPerRow) {
  // Density 10 over a band of 5 rows: weights 10, 8, 6, 4, 2.
  const auto photo = tintable(4, 12);
  auto img = photo;
  filters::degrade_verre(img, 9, 4, 0x102030, 10);
  const unsigned weights[] = {10, 8, 6, 4, 2};
  for (int k = 0; k < 5; ++k) {
    // Each divisor is that row's weight plus 50, so the fade changes both the numerator and the
    // divisor.
    EXPECT_EQ(testimg::rgb(img.get(2, 9 - k)), blended(0xC8C8C8, 0x102030, weights[k], weights[k] + 50)) << k;
  }
  EXPECT_EQ(changed_rows(photo, img), (std::vector<int>{9, 8, 7, 6, 5}));
}

// The fade as written: a float step and a running weight in the widest
// precision, cut toward zero at each row.
std::vector<std::pair<unsigned, unsigned>> fade_weights(int density, int rows) {
  // The step is divided in long double and then stored as a float. The weight only decreases while
  // it is above 1. Each entry pairs the truncated weight with the truncated weight plus 50, and
  // entry k belongs to row top - k.
  const float step = static_cast<float>(static_cast<long double>(density) / rows);
  long double v = density;
  std::vector<std::pair<unsigned, unsigned>> out;
  for (int k = 0; k < rows; ++k) {
    out.emplace_back(static_cast<unsigned>(std::trunc(v)), static_cast<unsigned>(std::trunc(v + 50)));
    if (v > 1) v -= step;
  }
  return out;
}

TEST(DegradeVerre, WeightsMatchTheFadeInExtendedPrecision) {
  std::mt19937 rng(9);
  for (int round = 0; round < 200; ++round) {
    // Tops may run past the height and bottoms below zero, so clipping is exercised. Every third
    // round draws a density up to 32767.
    const int h = std::uniform_int_distribution<int>(2, 300)(rng);
    const int top = std::uniform_int_distribution<int>(1, h + 40)(rng);
    const int bottom = std::uniform_int_distribution<int>(-20, top - 1)(rng);
    const int density =
        round % 3 ? std::uniform_int_distribution<int>(0, 100)(rng) : std::uniform_int_distribution<int>(0, 32767)(rng);
    if (bottom == 0) continue;  // would take the band from white pixels
    SCOPED_TRACE(testing::Message() << "h " << h << " band " << top << " .. " << bottom << " density " << density);
    const auto photo = testimg::random(3, h, static_cast<std::uint32_t>(round));
    auto img = photo;
    filters::degrade_verre(img, top, bottom, 0x4080C0, density);
    const auto weights = fade_weights(density, top - bottom);
    for (int y = 0; y < h; ++y) {
      const Rgb before = testimg::rgb(photo.get(1, y));
      const bool in_band = y <= top && y > bottom;
      // Inside the band, the entry for row y is top - y. Outside it the pair is unused, because
      // the expected value is then the pixel before the tint.
      const auto [t, d] = in_band ? weights[static_cast<std::size_t>(top - y)] : std::pair{0u, 50u};
      ASSERT_EQ(testimg::rgb(img.get(1, y)), in_band ? blended(before, 0x4080C0, t, d) : before) << "row " << y;
    }
  }
}

TEST(TeinteVerre2, TintsOnlyWhereTheMaskIsBlue255) {
  const auto photo = tintable(4, 3);
  auto mask = testimg::filled(4, 3, 0);
  // The first value is the blue byte. (1, 1) has blue 255, (2, 1) has blue 254, and (3, 2) is
  // white.
  mask.set(1, 1, {255, 0, 0});
  mask.set(2, 1, {254, 255, 255});
  mask.set(3, 2, {255, 255, 255});
  auto img = photo;
  // Bottom 1 leaves only row 2, so only (3, 2) changes there. (2, 2) is unmasked and keeps its
  // colour.
  ASSERT_TRUE(filters::teinte_verre2(img, mask, 2, 0 + 1, 0x102030, 25));  // row 2 only
  EXPECT_EQ(changed_rows(photo, img), (std::vector<int>{2}));
  EXPECT_EQ(testimg::rgb(img.get(3, 2)), blended(0xC8C8C8, 0x102030, 25, 75));
  EXPECT_EQ(testimg::rgb(img.get(2, 2)), 0xC8C8C8u);
  img = photo;
  // Bottom -1 reaches row 0, so (1, 1) with blue 255 is tinted while (2, 1) with blue 254 is not.
  ASSERT_TRUE(filters::teinte_verre2(img, mask, 2, -1, 0x102030, 25));  // rows 2 to 0
  EXPECT_EQ(testimg::rgb(img.get(1, 1)), blended(0xC8C8C8, 0x102030, 25, 75));
  EXPECT_EQ(testimg::rgb(img.get(2, 1)), 0xC8C8C8u);
}

TEST(TeinteVerre2, TheBandComesFromThePhotoNotTheMask) {
  auto photo = tintable(4, 6);
  photo.set(0, 4, testimg::bgr(W));
  photo.set(0, 1, testimg::bgr(W));
  const auto mask = testimg::filled(4, 6, W);
  auto img = photo;
  ASSERT_TRUE(filters::degrade_verre2(img, mask, 0, 0, 0x102030, 20));
  // The photo's whites in rows 4 and 1 set the band, so rows 4, 3 and 2 change. The all-white mask
  // only selects pixels.
  EXPECT_EQ(changed_rows(photo, img), (std::vector<int>{4, 3, 2}));
}

TEST(TeinteVerre2, AMaskOfAnotherWidthIsReadByPixelIndex) {
  // Photo 3 x 2, mask 2 x 3: photo pixel i is mask pixel i.
  const auto photo = tintable(3, 2);
  const auto mask = testimg::from_pixels(2, 3, {0, 0, 0, W, 0, 0});  // index 3: photo (0, 1)
  auto img = photo;
  ASSERT_TRUE(filters::teinte_verre2(img, mask, 1, -1, 0x102030, 25));
  EXPECT_EQ(testimg::pixels(img),
            (std::vector<Rgb>{0xC8C8C8, 0xC8C8C8, 0xC8C8C8, blended(0xC8C8C8, 0x102030, 25, 75), 0xC8C8C8, 0xC8C8C8}));
}

TEST(TeinteVerre2, WideRowsWithLongMaskRunsFollowTheFormula) {
  std::mt19937 rng(12);
  for (int round = 0; round < 100; ++round) {
    const int w = std::uniform_int_distribution<int>(1, 120)(rng), h = 4;
    const auto photo = testimg::random(w, h, static_cast<std::uint32_t>(round));
    auto mask = testimg::filled(w, h, 0);
    bool on = false;
    for (int i = 0; i < w * h; ++i) {
      // Mask runs toggle with a chance of 1 in 23 per pixel. Each masked pixel has blue 255, a
      // random green and red 0, so only the blue byte can decide.
      if (rng() % 23 == 0) on = !on;
      if (on) mask.set(i % w, i / w, {255, static_cast<std::uint8_t>(rng()), 0});
    }
    const std::uint32_t colour = rng() & 0xFFFFFF;
    const int density = std::uniform_int_distribution<int>(0, 100)(rng);
    auto img = photo;
    ASSERT_TRUE(filters::teinte_verre2(img, mask, 3, -1, colour, density));
    for (int i = 0; i < w * h; ++i) {
      const Rgb before = testimg::rgb(photo.get(i % w, i / w));
      const bool blue = mask.get(i % w, i / w).b == 255;
      ASSERT_EQ(
          testimg::rgb(img.get(i % w, i / w)),
          blue ? blended(before, colour, static_cast<unsigned>(density), static_cast<unsigned>(density) + 50) : before)
          << "round " << round << " pixel " << i;
    }
  }
}

TEST(TeinteVerre2, AMaskSmallerThanThePhotoIsRefused) {
  const auto photo = tintable(4, 4);
  const auto mask = testimg::filled(5, 3, W);  // 15 pixels < 16
  auto img = photo;
  EXPECT_FALSE(filters::teinte_verre2(img, mask, 3, 1, 0x102030, 25));
  EXPECT_FALSE(filters::degrade_verre2(img, mask, 3, 1, 0x102030, 25));
  // A refused call leaves the photo untouched.
  EXPECT_EQ(img.bytes(), photo.bytes());
  // An 8 x 2 mask holds 16 pixels, as many as the photo, and is accepted: only the pixel count is
  // compared, not the shape.
  EXPECT_TRUE(filters::teinte_verre2(img, testimg::filled(8, 2, W), 3, 1, 0x102030, 25));
}

}  // namespace
