/*
 * Tests the shape routines that turn stored shape text into whole radii and Cartesian points
 * (decode), stretch points into polar radius and angle pairs (rescale), and resample polar points
 * onto equal angle steps (resample). It also covers job_text, which chains these to a target width
 * and height, and radius_text, which writes polar radii back as radius text. Outputs are arrays of
 * 1024 Records, whose [0] and [1] fields hold x and y, or radius and angle in degrees. The failure
 * tests fill every output with a marker value and check that a refused call leaves it untouched.
 */
#include "lenscontour/shape_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "lenscontour/radius_text.h"

namespace {

using shape::Record;

// 360 degrees spread over 1024 radii: 360 / 1024 = 0.3515625 degrees between neighbours.
constexpr double kStep = 0.3515625;

// A shape file's bytes: "<first>," and 1023 delta bytes (127 after those
// given), stored with CR LF for a byte 10.
std::string shape_bytes(const std::string& first, std::initializer_list<int> deltas) {
  // Mirrors stored shape files, where byte 10 is written as CR LF; the count therefore tracks
  // delta bytes, not characters, so the padding still reaches 1023 deltas.
  std::string text = first + ",";
  int count = 0;
  for (int b : deltas) {
    text += b == 10 ? std::string("\r\n") : std::string(1, static_cast<char>(b));
    ++count;
  }
  text.append(1023 - count, static_cast<char>(127));
  return text;
}

// 1024 records with both fields set to fill, so a test can tell whether a call wrote to them.
std::unique_ptr<Record[]> records(double fill) {
  auto r = std::make_unique<Record[]>(1024);
  for (int k = 0; k < 1024; ++k) r[k][0] = r[k][1] = fill;
  return r;
}

TEST(ShapeDecode, AConstantShapeIsACircle) {
  auto points = records(0);
  radius::Whole radii{};
  shape::Extent extent;
  ASSERT_TRUE(shape::decode(shape_bytes("2500", {}), 0.5f, radii, points.get(), extent));
  for (int v : radii) ASSERT_EQ(v, 2500);
  // Radius 256 lies at exactly 90 degrees: x and y both reach 25 / scale.
  EXPECT_EQ(extent.max_x, 50.0f);
  EXPECT_EQ(extent.max_y, 50.0f);
  // Radius 2500 at scale 0.5 puts each point 2500 / 100 / 0.5 = 50 from the centre. Index 0 lies
  // on the +x axis, 512 at 180 degrees and 768 at 270.
  EXPECT_EQ(points[0][0], 50.0);
  EXPECT_EQ(points[0][1], 0.0);
  EXPECT_NEAR(points[512][0], -50.0, 1e-9);
  EXPECT_NEAR(points[768][1], -50.0, 1e-9);
  // Index 100 lies at 100 x 0.3515625 = 35.15625 degrees, turned to radians with pi written to 11
  // decimals.
  const double a = 100 * kStep * 3.14159265359 / 180;
  EXPECT_NEAR(points[100][0], 50 * std::cos(a), 1e-12);
  EXPECT_NEAR(points[100][1], 50 * std::sin(a), 1e-12);
}

TEST(ShapeDecode, DeltaBytesAndStoredLineBreaks) {
  auto points = records(0);
  radius::Whole radii{};
  shape::Extent extent;
  // 1000 then +1, -2, -117 (byte 10 read back from CR LF) and +128 give 1001, 1000, 883 and 1011.
  ASSERT_TRUE(shape::decode(shape_bytes("1000", {128, 126, 10, 255}), 1.0f, radii, points.get(), extent));
  EXPECT_EQ(radii[1], 1001);
  EXPECT_EQ(radii[2], 1000);
  EXPECT_EQ(radii[3], 883);  // byte 10, stored as CR LF: -117
  EXPECT_EQ(radii[4], 1011);
  EXPECT_EQ(radii[1023], 1011);
}

TEST(ShapeDecode, AShapeWithNoPositiveSideKeepsZero) {
  auto points = records(0);
  radius::Whole radii{};
  // The extent starts at 7 so the test can show that decode writes it. A shape of radius 0 has no
  // point with positive x or y, and the extent comes back as 0.
  shape::Extent extent{7.0f, 7.0f};
  ASSERT_TRUE(shape::decode(shape_bytes("0", {}), 1.0f, radii, points.get(), extent));
  EXPECT_EQ(extent.max_x, 0.0f);
  EXPECT_EQ(extent.max_y, 0.0f);
}

TEST(ShapeDecode, RefusesShortTextsAndUnusableScales) {
  // Among the rows below, "no number" keeps the comma and the deltas but replaces "2500" with a
  // single x.
  const std::string good = shape_bytes("2500", {});
  struct Row {
    const char* name;
    std::string bytes;
    float scale;
  };
  const Row rows[] = {
      {"empty file", "", 1.0f}, {"short", good.substr(0, 1000), 1.0f},       {"no number", "x" + good.substr(4), 1.0f},
      {"scale 0", good, 0.0f},  {"scale not a number", good, std::nanf("")}, {"scale infinite", good, INFINITY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto points = records(-3.0);
    radius::Whole radii;
    radii.fill(-3);
    shape::Extent extent{-3.0f, -3.0f};
    // A refused call must leave radii, points and extent at their -3 markers, so nothing is half
    // written.
    EXPECT_FALSE(shape::decode(row.bytes, row.scale, radii, points.get(), extent));
    EXPECT_EQ(radii[0], -3);
    EXPECT_EQ(points[0][0], -3.0);
    EXPECT_EQ(extent.max_x, -3.0f);
  }
}

TEST(ShapeRescale, PolarFormOfTheStretchedPoints) {
  auto points = records(0), polar = records(0);
  points[0][0] = -1, points[0][1] = 0;
  points[1][0] = 0, points[1][1] = -1;
  points[2][0] = 1, points[2][1] = 1;
  points[3][0] = 2, points[3][1] = 3;
  points[4][0] = -1, points[4][1] = -1;
  // With all four sizes 1 the points are not stretched. The angle comes from atan(y / x), with 180
  // added when x is negative, so (-1, 0) gives 0 + 180 = 180.
  ASSERT_TRUE(shape::rescale(polar.get(), points.get(), 1, 1, 1, 1));
  // 57.29577866666166 is 180 / 3.1415927: a right angle is 90 x pi /
  // 3.1415927 degrees.
  const double right = 90 * 3.141592653589793 / 3.1415927;
  EXPECT_EQ(polar[0][0], 1.0);
  EXPECT_EQ(polar[0][1], 180.0);
  EXPECT_EQ(polar[1][0], 1.0);
  // At x = 0, y / x is -infinity and atan gives -pi/2, scaled by 180 / 3.1415927 rather than by
  // the exact factor.
  EXPECT_NEAR(polar[1][1], -right, 1e-12);
  EXPECT_NEAR(polar[2][0], std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(polar[2][1], right / 2, 1e-12);
  EXPECT_NEAR(polar[4][1], 180 + right / 2, 1e-12);  // x < 0: 180 added
  // Stretched by c / a = 4 / 2 across and d / b = 9 / 3 up: (4, 9).
  ASSERT_TRUE(shape::rescale(polar.get(), points.get(), 2, 3, 4, 9));
  // (2, 3) times 4 / 2 across and 9 / 3 up is (4, 9), at distance sqrt(97).
  EXPECT_NEAR(polar[3][0], std::sqrt(16.0 + 81.0), 1e-12);
  EXPECT_NEAR(polar[3][1], std::atan(9.0 / 4.0) * 180 / 3.1415927, 1e-9);
}

// Any zero, NaN or infinite size makes rescale return false before polar is written.
TEST(ShapeRescale, ZeroOrUnusableSizesAreRefused) {
  auto points = records(1), polar = records(-3);
  for (auto sizes : {std::array<float, 4>{0, 1, 1, 1},
                     {1, 0, 1, 1},
                     {1, 1, 0, 1},
                     {1, 1, 1, 0},
                     {std::nanf(""), 1, 1, 1},
                     {1, INFINITY, 1, 1}}) {
    EXPECT_FALSE(shape::rescale(polar.get(), points.get(), sizes[0], sizes[1], sizes[2], sizes[3]));
    EXPECT_EQ(polar[0][0], -3.0);
  }
}

// Only out[0] is copied as is; each later output angle is exactly i x kStep, whatever the input
// angles were.
TEST(ShapeResample, KeepsTheFirstPointAndTakesEqualAngles) {
  auto polar = records(0), out = records(-1);
  for (int k = 0; k < 1024; ++k) {
    polar[k][0] = 1500 + k % 7;
    polar[k][1] = k * kStep + 0.1;
  }
  shape::resample(out.get(), polar.get());
  EXPECT_EQ(out[0][0], polar[0][0]);
  EXPECT_EQ(out[0][1], polar[0][1]);
  for (int i = 1; i < 1024; ++i) ASSERT_EQ(out[i][1], i * kStep) << i;
}

// The expected radii follow the diamond's straight edges exactly. Interpolating the radius values
// linearly would bow the edges outward, so resample must place each output on the segment between
// neighbouring input points.
TEST(ShapeResample, PointsOnAStraightEdgeStayOnIt) {
  // A diamond |x| + |y| = 1000 sampled half a step off the output angles,
  // angles past 270 given as negative ones as the stretching gives them.
  const double k = 0.01745329277777778;
  auto polar = records(0), out = records(0);
  for (int j = 0; j < 1024; ++j) {
    double angle = j * kStep + kStep / 2;
    if (angle > 270) angle -= 360;
    polar[j][0] = 1000 / (std::fabs(std::cos(angle * k)) + std::fabs(std::sin(angle * k)));
    polar[j][1] = angle;
  }
  shape::resample(out.get(), polar.get());
  for (int i = 1; i < 1023; ++i) {
    // Indexes 256, 512 and 768 fall on the diamond's corners, where the segment between two
    // samples cuts inside the corner. The loop also stops before 1023, whose neighbour wraps past
    // 360.
    if (i % 256 == 0) continue;  // the segment there cuts the diamond's corner
    const double t = i * kStep * k;
    ASSERT_NEAR(out[i][0], 1000 / (std::fabs(std::cos(t)) + std::fabs(std::sin(t))), 1e-6) << i;
  }
}

TEST(ShapeJobText, ACircleStretchedTo2000) {
  radius::Whole radii{};
  std::string text;
  // 2500 at scale 0.1 gives an extent of 2500 / 100 / 0.1 = 250, and stretching that to 2000 both
  // ways gives 2000 all round; the rescaled radii are allowed one unit of rounding.
  ASSERT_TRUE(shape::job_text(shape_bytes("2500", {}), 0.1f, 2000, 2000, radii, text));
  EXPECT_EQ(radii[5], 2500);
  const auto written = radius::decode(text);
  ASSERT_TRUE(written);
  for (int v : *written) ASSERT_NEAR(v, 2000, 1);
  // A wider target stretches across only.
  ASSERT_TRUE(shape::job_text(shape_bytes("2500", {}), 0.1f, 3000, 2000, radii, text));
  const auto oval = radius::decode(text);
  ASSERT_TRUE(oval);
  EXPECT_NEAR((*oval)[0], 3000, 1);
  EXPECT_NEAR((*oval)[256], 2000, 1);
  EXPECT_NEAR((*oval)[512], 3000, 1);
}

TEST(ShapeJobText, ShapesWithoutExtentAreRefused) {
  radius::Whole radii{};
  std::string text = "unchanged";
  // A zero-radius shape has a zero extent, which rescale would refuse as a size; a zero target
  // width is refused the same way. text keeps its old contents in both cases.
  EXPECT_FALSE(shape::job_text(shape_bytes("0", {}), 0.1f, 2000, 2000, radii, text));
  EXPECT_FALSE(shape::job_text(shape_bytes("2500", {}), 0.1f, 0, 2000, radii, text));
  EXPECT_EQ(text, "unchanged");
}

// Only the radii are read. 1000.2 cuts to 1000, 1001.7 to 1001 (+1, byte 128) and 999.9 to 999
// (-2, byte 125); the remaining 1021 zero steps are 127.
TEST(ShapeRadiusText, WritesTheRadiiCutTowardZero) {
  auto polar = records(0);
  for (int k = 0; k < 1024; ++k) polar[k][0] = 999.9, polar[k][1] = k;
  polar[0][0] = 1000.2;
  polar[1][0] = 1001.7;
  std::string expected = "1000,";
  expected += static_cast<char>(128);
  expected += static_cast<char>(125);
  expected.append(1021, static_cast<char>(127));
  EXPECT_EQ(shape::radius_text(polar.get()), expected);
}

}  // namespace
