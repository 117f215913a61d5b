#include "thickness/lens_volume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/work_folder.h"
#include "thickness/calc_text.h"

namespace {

using galbex::ContourPoint;
using galbex::Status;

constexpr float kFloatPi = 3.14159274f;
constexpr double kPi = 3.14159265358979323846;

// A diamond of half-diagonal R around the centre, sorted by angle: left
// (at -pi as a float, inside the contour's range), bottom, right, top.
std::vector<ContourPoint> diamond(float r) {
  return {{r, -kFloatPi}, {r, static_cast<float>(-kPi / 2)}, {r, 0}, {r, static_cast<float>(kPi / 2)}};
}

// Samples of the grid (corners of 15 x 15 cells over the box [-R, R]^2,
// indices 0 to 15) strictly inside the diamond: with u = 2i - 15 and
// v = 2j - 15, both odd, |u| + |v| < 15. |u| + |v| is even, so no sample
// lies on an edge; per quadrant the pairs (|u|, |v|) with a sum of at most
// 14 number 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28, so 4 x 28 = 112 samples.
constexpr int kDiamondSamples = 112;

// The volume of a constant thickness t over n samples of a w x h box, in
// cubic millimetres (tenths of a millimetre cubed / 1000).
double constant_volume(double t, double w, double h, int n) { return t * w * h * n / 225000; }

TEST(CheckContour, CountsRadiiAndAngles) {
  std::vector<ContourPoint> ok(1000, {100, 0});
  std::vector<ContourPoint> too_many(1001, {100, 0});
  std::vector<ContourPoint> bad_radius = diamond(100);
  bad_radius[2].radius = 1000.5f;
  std::vector<ContourPoint> nan_radius = diamond(100);
  nan_radius[1].radius = std::numeric_limits<float>::quiet_NaN();
  std::vector<ContourPoint> just_below = diamond(100);
  just_below[0].angle = static_cast<float>(-kPi - 0.0005);
  std::vector<ContourPoint> too_low = diamond(100);
  too_low[0].angle = static_cast<float>(-kPi - 0.002);
  std::vector<ContourPoint> float_pi = diamond(100);
  float_pi[3].angle = kFloatPi;
  std::vector<ContourPoint> bad_then_many(1001, {100, 0});
  bad_then_many[1000].radius = -1;
  struct Row {
    const char* what;
    const std::vector<ContourPoint>& contour;
    int code;
    const char* detail;
  };
  const std::vector<ContourPoint> none, two(2, {100, 0}), three(3, {0, 0});
  const Row rows[] = {
      {"1000 points", ok, 0, ""},
      {"3 points at the centre", three, 0, ""},
      {"-pi - 0.0005", just_below, 0, ""},
      {"no list", none, 8, "Contour NULL"},
      {"2 points", two, 8, "Contour mauvais - Trop peu de points"},
      {"1001 points", too_many, 8, "Contour mauvais - Trop de points"},
      {"1001st point bad", bad_then_many, 8, "Contour mauvais - Point No 1001 - Mauvais Rayon"},
      {"radius 1000.5", bad_radius, 8, "Contour mauvais - Point No 3 - Mauvais Rayon"},
      {"radius NaN", nan_radius, 8, "Contour mauvais - Point No 2 - Mauvais Rayon"},
      {"-pi - 0.002", too_low, 8, "Contour mauvais - Point No 1 - Mauvais Angle"},
      {"float pi", float_pi, 8, "Contour mauvais - Point No 4 - Mauvais Angle"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Status s = galbex::CheckContour(row.contour);
    EXPECT_EQ(s.code, row.code);
    EXPECT_EQ(s.detail, row.detail);
  }
}

TEST(SortContour, AscendingAnglesTheLaterOfEqualAnglesFirst) {
  // Radii tell the points apart.
  const std::vector<ContourPoint> outline = {{1, 0.5f}, {2, -1}, {3, 0.5f}, {4, 2}, {5, -3}, {6, 0.5f}};
  const std::vector<ContourPoint> sorted = galbex::SortContour(outline);
  std::vector<float> radii, angles;
  for (const ContourPoint& p : sorted) {
    radii.push_back(p.radius);
    angles.push_back(p.angle);
  }
  EXPECT_EQ(radii, (std::vector<float>{5, 2, 6, 3, 1, 4}));
  EXPECT_EQ(angles, (std::vector<float>{-3, -1, 0.5f, 0.5f, 0.5f, 2}));
}

class LensVolume : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write_design("T20", gbvtest::constant_design(20));
    folder.write_design("HAND", gbvtest::hand_design());
  }
  Status volume_of(const char* name, const std::vector<ContourPoint>& contour, float& v, float thinning = 0,
                   float d = 512) {
    return galbex::LensVolume(name, d, 3, 0, 0, contour, thinning, v);
  }
  gbvtest::WorkFolder folder;
};

TEST_F(LensVolume, ConstantThicknessCountsEachInsideSampleForAFullCell) {
  float v = -1;
  ASSERT_TRUE(volume_of("T20", diamond(140), v).ok());
  // 20 x 280 x 280 x 112 / 225000 = 780.5156 mm3 (the diamond's true area
  // would give 784).
  EXPECT_NEAR(v, constant_volume(20, 280, 280, kDiamondSamples), 1e-3);
}

TEST_F(LensVolume, BelowTheFirstPointTheClosingSegmentBounds) {
  // The diamond with its left corner raised by a tenth of a millimetre: its
  // angle is now just below pi and the first point of the sorted list is
  // the bottom one, so the lower left quarter is bounded by the segment
  // from the last point (left) back to the first (bottom). Taking the
  // segment from the first to the second point there would count the 64
  // samples of that quarter instead of 28.
  const float r = 140, rise = 0.1f;
  std::vector<ContourPoint> contour = {{r, static_cast<float>(-kPi / 2)},
                                       {r, 0},
                                       {r, static_cast<float>(kPi / 2)},
                                       {std::hypot(r, rise), static_cast<float>(kPi - std::atan2(rise, r))}};
  float v = -1;
  ASSERT_TRUE(volume_of("T20", contour, v).ok());
  EXPECT_NEAR(v, constant_volume(20, 280, 280, kDiamondSamples), 0.05);
}

TEST_F(LensVolume, BoxFromTheCornersInDoublePrecision) {
  // Squares of corner distance R turned by a: their box and their inside
  // samples follow from the corners x = R cos, y = R sin in double (the C
  // library's functions), so the volume of a constant 20 is the step 10
  // product of that box and count, narrowed once.
  const double k = 1.0f / 15;
  const float k2 = 1.0f / 225000;
  struct Row {
    float turn, r;
  };
  for (const Row& row : {Row{0.0031f, 300.3f}, Row{0.0062f, 485.3f}, Row{0.5f, 640.7f}, Row{1.2f, 333.3f}}) {
    SCOPED_TRACE(row.turn);
    std::vector<ContourPoint> contour;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // With a turn between 0 and pi/2 the corners' angles ascend inside
    // (-pi, pi).
    for (int q = -2; q < 2; ++q) contour.push_back({row.r, static_cast<float>(row.turn + q * kPi / 2)});
    for (const ContourPoint& p : contour) {
      const double x = p.radius * std::cos(static_cast<double>(p.angle));
      const double y = p.radius * std::sin(static_cast<double>(p.angle));
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    const double w = xmax - xmin, h = ymax - ymin;
    // Inside the square: |u| + |v| < R in the square's own axes.
    int inside = 0;
    for (int i = 0; i < 30; ++i) {
      for (int j = 0; j < 30; ++j) {
        const double x = xmin + i * w * k, y = ymin + j * h * k;
        const double c = std::cos(static_cast<double>(row.turn)), s = std::sin(static_cast<double>(row.turn));
        const double l1 = std::fabs(x * c + y * s) + std::fabs(y * c - x * s);
        ASSERT_GT(std::fabs(l1 - row.r), 1) << "a sample on the outline";
        if (l1 < row.r) ++inside;
      }
    }
    float v = -1;
    ASSERT_TRUE(volume_of("T20", contour, v).ok());
    EXPECT_EQ(v, static_cast<float>(h * w * (inside * 20.0) * k2));
  }
}

TEST_F(LensVolume, AContourToOneSideKeepsTheCentreInItsBox) {
  // A triangle right of the centre: (100, -100), (200, 0), (100, 100). Its
  // box runs from x = 0 (the centre), not from 100, to 200, and from -100
  // to 100, so the samples lie at x = 40i/3 and y = -100 + 40j/3 for i, j
  // from 0 to 29, none on an edge. Counted by hand:
  //   x = 0 (i = 0): the rays straight up and down meet the nearly vertical
  //     closing segment (x1 = x2: slope (y1 - y2) x 10000) some 2e8 away,
  //     so all 30 samples count;
  //   below -pi/4 or above pi/4 (before the first point, after the last):
  //     the closing segment x = 100 bounds them, i <= 7 counts: 28 below,
  //     and 22 - i for each i of 1 to 7 above, beyond the box, 126;
  //   between -pi/4 and 0, x - y <= 200: 28 + 28; between 0 and pi/4,
  //     x + y <= 200: 28 + 28.
  const int inside = 30 + 28 + 126 + 56 + 56;
  const float r = static_cast<float>(100 * std::sqrt(2.0));
  const std::vector<ContourPoint> contour = {
      {r, static_cast<float>(-kPi / 4)}, {200, 0}, {r, static_cast<float>(kPi / 4)}};
  const double top = r * std::sin(static_cast<double>(contour[2].angle));
  const double w = 200, h = 2 * top;
  float v = -1;
  ASSERT_TRUE(volume_of("T20", contour, v).ok());
  EXPECT_EQ(v, static_cast<float>(h * w * (inside * 20.0) * (1.0f / 225000)));
}

TEST_F(LensVolume, NegativeThicknessAddsNothing) {
  float v = -1;
  ASSERT_TRUE(volume_of("T20", diamond(140), v, 30).ok());
  EXPECT_EQ(v, 0.0f);
  // Thinned by 5 tenths: 15 per sample.
  ASSERT_TRUE(volume_of("T20", diamond(140), v, 5).ok());
  EXPECT_NEAR(v, constant_volume(15, 280, 280, kDiamondSamples), 1e-3);
}

TEST_F(LensVolume, SamplesTakeTheModelAtTheirOwnRadius) {
  // The hand design at P = 3 with the reference blank: 40.25 - 3.75 x 3 +
  // (r^3 - 64^3)/2^20 + (r^2 - 64^2) x 3/2^14 = 29 at r = 64, and more
  // farther out; the volume of a diamond lies between the constant volumes
  // of its smallest and largest sample thickness.
  float v = -1;
  ASSERT_TRUE(volume_of("HAND", diamond(140), v).ok());
  const auto t = [](double r) { return 40 - 12 + r * r * r / (1 << 20) + r * r * 3 / (1 << 14); };
  const double nearest = 140.0 / 15, farthest = 140 * 13.0 / 15;  // |u| + |v| = 2 and 14 in grid units
  EXPECT_GT(v, constant_volume(t(nearest * std::sqrt(2.0)), 280, 280, kDiamondSamples));
  EXPECT_LT(v, constant_volume(t(farthest), 280, 280, kDiamondSamples));
}

TEST_F(LensVolume, FailuresLeaveZero) {
  struct Row {
    const char* what;
    const char* name;
    float d, thinning;
    std::vector<ContourPoint> contour;
    int code;
  };
  const Row rows[] = {
      {"name", "A.B", 512, 0, diamond(140), 1},           {"diameter", "T20", 20, 0, diamond(140), 1},
      {"thinning", "T20", 512, 250, diamond(140), 1},     {"contour", "T20", 512, 0, {{10, 0}, {10, 1}}, 8},
      {"checks before the contour", "T20", 20, 0, {}, 1}, {"contour before the file", "NONE", 512, 0, {}, 8},
      {"file", "NONE", 512, 0, diamond(140), 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    float v = -1;
    EXPECT_EQ(volume_of(row.name, row.contour, v, row.thinning, row.d).code, row.code);
    EXPECT_EQ(v, 0.0f);
  }
}

TEST(WeightOf, GramsFromCubicMillimetres) {
  EXPECT_NEAR(galbex::WeightOf(1000, 1.5), 1.5, 1e-7);
  EXPECT_NEAR(galbex::WeightOf(780.5156f, 2), 1.5610312, 1e-6);
  // 0.001 as a float is 0.00100000004749745: 250 mm3 at a density of 1
  // weigh just above 0.25 g, written 0.3. Rounded to a float on the way,
  // the product would be 0.25 exactly, written 0.2.
  EXPECT_EQ(galbex::OneDecimal(galbex::WeightOf(250, 1)), "0.3");
  EXPECT_EQ(galbex::OneDecimal(galbex::WeightOf(125, 2)), "0.3");
  EXPECT_EQ(galbex::OneDecimal(galbex::WeightOf(1125, 1.2)), "1.4");
}

}  // namespace
