/*
 * Checks the 1024-angle tracing: how `traced_angles` splits into quadrants, and the rounding,
 * 16-bit narrowing and wrap-around of `lissage_rayon`. It also checks that `trace_lens` matches a
 * plain reference scan for both lenses, that `dot_traced` places and skips dots, and that
 * `to_hundredths` runs smooth, scale, close and smooth twice in that order. The random cases reuse
 * `reference::measure` with quadrant scans built from 0.3514-degree steps.
 */
#include "lenscontour/contour_trace.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "tests/lenscontour/lens_pictures.h"
#include "tests/lenscontour/trace_reference.h"

namespace {

using contour::Lens;
using dib::PackedDib;

// Angles run in 0.3514-degree steps, each quadrant starting at its first angle and stopping below
// its stop value. The left lens clips its second and third quadrants at `limit`, and the right
// lens clips its first and fourth.
std::vector<reference::Quadrant> reference_quadrants(Lens lens, int w, int h, long long cx, long long cy,
                                                     long long limit) {
  using reference::stepped;
  const reference::Range up{cy + 1, h - 1, +1}, down{cy - 1, 1, -1}, fourth{cy + 1, 1, -1};
  if (lens == Lens::left) {
    return {{{w - 1, cx + 1, -1}, up, stepped(0, 89.7, 0.3514)},
            {{cx - 1, limit + 1, -1}, up, stepped(90, 179.8, 0.3514)},
            {{limit, cx - 2, +1}, down, stepped(180, 270, 0.3514)},
            {{cx + 1, w - 1, +1}, fourth, stepped(270, 359.5, 0.3514)}};
  }
  return {{{limit, cx + 1, -1}, up, stepped(0, 89.7, 0.3514)},
          {{cx - 1, 1, -1}, up, stepped(90, 179.8, 0.3514)},
          {{0, cx - 2, +1}, down, stepped(180, 270, 0.3514)},
          {{cx + 1, limit - 1, +1}, fourth, stepped(270, 359.5, 0.3514)}};
}

// Worked: in the first quadrant, 255 × 0.3514 = 89.607 is below 89.7 while 89.958 is not, giving
// 256 angles. The third quadrant's 180 + 256 × 0.3514 = 269.958 stays below 270, giving 257.
// Together the four quadrants hold 1024 angles.
TEST(TracedAngles, FourQuadrantsOf256_256_257_255) {
  const auto angles = contour::traced_angles();
  const std::size_t sizes[4] = {256, 256, 257, 255};
  const double firsts[4] = {0, 90, 180, 270}, stops[4] = {89.7, 179.8, 270, 359.5};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(angles[q].size(), sizes[q]);
    EXPECT_EQ(angles[q].front(), firsts[q]);
    EXPECT_LT(angles[q].back(), stops[q]);
    EXPECT_GE(angles[q].back() + 0.3514, stops[q]);
    EXPECT_NEAR(angles[q][1] - angles[q][0], 0.3514, 1e-12);
  }
}

// The expected values fit a wrapping triangle with weights 11 − |d| over 21 neighbours, whose
// total weight is 121. 1210 / 121 = 10 per unit of weight, so the centre becomes 110 and each step
// away loses 10, reaching 10 at distance 10. The return value is 1024.
TEST(LissageRayon, AnImpulseSpreadsAsATriangle) {
  std::vector<double> radii(1024, 0.0);
  radii[0] = 1210;
  EXPECT_EQ(contour::lissage_rayon(radii.data()), 1024);
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(radii[k], 110 - 10 * k);
    EXPECT_EQ(radii[(1024 - k) % 1024], 110 - 10 * k);
  }
  // Index 1014 is the last one reached from index 0 by wrapping, so everything strictly between 10
  // and 1014 must stay zero.
  for (int i = 11; i <= 1013; ++i) ASSERT_EQ(radii[i], 0.0) << i;
}

// A constant outline keeps its value, so only the conversion shows. Values are cut toward zero and
// narrowed to 16 bits, so 40000 becomes −25536, while NaN and 1e12 come out as 0.
TEST(LissageRayon, WorksOnIntegerPartsNarrowedTo16Bits) {
  struct Row {
    const char* name;
    double value;
    double expected;
  };
  const Row rows[] = {
      {"constant", 731.0, 731.0},
      {"fractions cut", 731.99, 731.0},
      {"negative cut toward zero", -5.7, -5.0},
      {"beyond 16 bits", 40000.0, 40000.0 - 65536.0},
      {"not a number", std::nan(""), 0.0},
      {"beyond 32 bits", 1e12, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<double> radii(1024, row.value);
    contour::lissage_rayon(radii.data());
    for (double r : radii) ASSERT_EQ(r, row.expected);
  }
}

TEST(LissageRayon, RemaindersOfTheTwoSumsAddUpTowardZero) {
  // At index 1: S1 = 11 x v[1], S2 = 10 x v[0]. 110 + 60 = 170 -> 1, and
  // -170 -> -1 (truncated), not -2.
  for (int sign : {1, -1}) {
    SCOPED_TRACE(sign);
    std::vector<double> radii(1024, 0.0);
    radii[0] = 6 * sign;
    radii[1] = 10 * sign;
    contour::lissage_rayon(radii.data());
    EXPECT_EQ(radii[1], sign);
  }
}

// A `limit` of 60 lies left of the ring, which spans columns 100 to 300, so the left lens sees
// every angle. Index 256 is 90 degrees and index 769 (256 + 256 + 257) is 270 degrees.
TEST(TraceLens, ACircleGivesItsRadiusEverywhere) {
  const PackedDib picture = lenspic::circle(592, 496, 200, 250, 100);
  const auto radii = contour::trace_lens(picture, Lens::left, 200, 250, 60);
  ASSERT_EQ(radii.size(), 1024u);
  for (int k = 0; k < 1024; ++k) ASSERT_NEAR(radii[k], 100.0, 1.0) << k;
  // The angles of 90 and 270 degrees find no pixel near their tangent.
  EXPECT_EQ(radii[256], radii[255]);
  EXPECT_EQ(radii[769], radii[768]);
}

// The offset (−3, +4) gives radius 5. The `limit` of 10 is left of column 27, so the left lens
// sees the pixel. Index 257 is the first angle past 90 degrees, and from there 5 is carried to
// index 1023.
TEST(TraceLens, AnglesWithoutPixelsRepeatTheRadiusBefore) {
  // One white pixel at (-3, +4) from the centre, in the second quadrant.
  PackedDib picture = lenspic::black(60, 40);
  picture.set(27, 24, {255, 255, 255});
  const auto radii = contour::trace_lens(picture, Lens::left, 30, 20, 10);
  for (int k = 0; k <= 256; ++k) ASSERT_EQ(radii[k], 0.0) << k;  // none before, and none at 90
  for (int k = 257; k < 1024; ++k) ASSERT_EQ(radii[k], 5.0) << k;
}

// With `limit` 40, the right lens sees nothing at column 45. The pixel at (33, 24), offset (+3,
// +4), is then found by angle 0 with radius 5.
TEST(TraceLens, RightLensScansFromTheLimitLeftward) {
  // A pixel right of the limit column is the other lens's and is not seen.
  PackedDib picture = lenspic::black(60, 40);
  picture.set(45, 24, {255, 255, 255});
  EXPECT_EQ(contour::trace_lens(picture, Lens::right, 30, 20, 40), std::vector<double>(1024, 0.0));
  picture.set(33, 24, {255, 255, 255});
  EXPECT_EQ(contour::trace_lens(picture, Lens::right, 30, 20, 40)[0], 5.0);
}

// The reference takes the `long long` values, so its ranges hold even at `INT_MIN` and `INT_MAX`.
// `trace_lens` gets the same values cast to `int`.
TEST(TraceLens, MatchesThePlainScanOnRandomPictures) {
  std::mt19937 rng(11);
  struct Row {
    int w, h;
    long long cx, cy, limit;
    double white;
  };
  const Row rows[] = {
      {40, 30, 25, 15, 5, 0.05},
      {40, 30, 12, 20, 3, 0.2},
      {41, 29, 20, 14, 35, 0.5},
      {33, 17, 16, 8, 16, 0.9},
      {40, 30, 25, 1, 0, 0.1},
      {40, 30, 25, 28, 39, 0.1},
      {40, 30, 0, 15, 0, 0.1},
      {40, 30, 39, 15, 20, 0.1},
      // Centres and limits outside the picture: the scans are clamped.
      {40, 30, -5, 50, -9, 0.1},
      {40, 30, 80, -20, 100, 0.1},
      {40, 30, 20, 15, INT_MIN, 0.1},
      {40, 30, 20, 15, INT_MAX, 0.1},
      {40, 30, INT_MAX, INT_MIN, 7, 0.1},
  };
  for (const Row& row : rows) {
    for (Lens lens : {Lens::left, Lens::right}) {
      SCOPED_TRACE(testing::Message() << row.w << "x" << row.h << " centre " << row.cx << "," << row.cy << " limit "
                                      << row.limit << (lens == Lens::left ? " left" : " right"));
      const PackedDib picture = lenspic::sprinkled(row.w, row.h, row.white, rng());
      const auto expected = reference::measure(picture, row.cx, row.cy,
                                               reference_quadrants(lens, row.w, row.h, row.cx, row.cy, row.limit));
      const auto radii = contour::trace_lens(picture, lens, static_cast<int>(row.cx), static_cast<int>(row.cy),
                                             static_cast<int>(row.limit));
      ASSERT_EQ(radii.size(), expected.size());
      for (std::size_t k = 0; k < radii.size(); ++k) ASSERT_EQ(radii[k], expected[k]) << "radius " << k;
    }
  }
}

// The radius is 50 around (100, 80), so index 0 dots (150, 80). Neighbouring angles can share a
// pixel, so only a lower bound on the number of red pixels is checked.
TEST(DotTraced, RedDotsAtThePlainMultiplesOfTheStep) {
  PackedDib picture = lenspic::black(300, 200);
  const std::vector<double> radii(1024, 50.0);
  contour::dot_traced(picture, 100, 80, radii);
  EXPECT_EQ(picture.get(150, 80), (dib::Bgr{0, 0, 255}));  // k = 0
  int red = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (picture.get(x, y) == dib::Bgr{0, 0, 255}) {
        ++red;
        const double r = std::hypot(x - 100, y - 80);
        ASSERT_TRUE(r > 48.5 && r < 51.5) << x << "," << y;
      }
    }
  }
  EXPECT_GT(red, 250);
  // k = 256 lies at 256 x 0.3514 = 89.958 degrees: a column right of the
  // centre, not the centre column.
  const double a = 256 * 0.3514 * 0.017453292519944444;
  EXPECT_EQ(static_cast<int>(100 + 50 * std::cos(a)), 100);
  EXPECT_EQ(picture.get(100, static_cast<int>(80 + 50 * std::sin(a))), (dib::Bgr{0, 0, 255}));
}

// At radius 1e9 every dot falls outside the picture, and NaN at index 1 must not draw either. That
// leaves only index 0, at 5 + 3 = 8.
TEST(DotTraced, DotsOutsideThePictureAreSkipped) {
  PackedDib picture = lenspic::black(20, 10);
  std::vector<double> radii(1024, 1e9);
  radii[0] = 3.0;
  radii[1] = std::nan("");
  contour::dot_traced(picture, 5, 5, radii);
  EXPECT_EQ(picture.get(8, 5), (dib::Bgr{0, 0, 255}));
  int red = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) red += picture.get(x, y) == dib::Bgr{0, 0, 255};
  EXPECT_EQ(red, 1);
}

// The first smoothing cuts 100.4 to 100, and a scale of 0.1 mm is 10 hundredths per pixel, giving
// 1000.
TEST(ToHundredths, ScalesAConstantOutline) {
  std::vector<double> radii(1024, 100.4);
  contour::to_hundredths(radii.data(), 0.1f);
  for (double r : radii) ASSERT_EQ(r, 1000.0);
}

TEST(ToHundredths, SmoothsScalesClosesAndSmoothsTwice) {
  // Half the outline at 100 pixels, half at 200: after the first smoothing
  // radius 0 is 145 and radius 1023 is 154 (worked by hand), so closing the
  // outline changes what the last two smoothings see.
  std::vector<double> radii(1024, 100.0);
  std::fill(radii.begin() + 512, radii.end(), 200.0);
  std::vector<double> first = radii;
  contour::lissage_rayon(first.data());
  ASSERT_EQ(first[0], 145.0);
  ASSERT_EQ(first[1023], 154.0);

  // Replays the steps after the first smoothing. Setting `v[1023]` to `v[0]` closes the outline,
  // and the result without closing must differ.
  auto finish = [&](bool close) {
    std::vector<double> v = first;
    for (double& r : v) r *= 10.0;  // 0.1 mm per pixel: exactly 10 as a float
    if (close) v[1023] = v[0];
    contour::lissage_rayon(v.data());
    contour::lissage_rayon(v.data());
    return v;
  };
  contour::to_hundredths(radii.data(), 0.1f);
  EXPECT_EQ(radii, finish(true));
  EXPECT_NE(radii, finish(false));
}

}  // namespace
