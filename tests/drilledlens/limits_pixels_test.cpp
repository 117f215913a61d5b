/*
 * Checks the conversions from millimetres to photo pixels used by the limits dialog. Each divides
 * by the float scale in double, then either truncates toward zero or keeps the fraction, and caps
 * the result: line widths at twice the extent, everything else at plus or minus kCoordinateLimit.
 * NaN turns into zero, and infinities go to the nearest bound.
 */
#include "drilledlens/limits_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using rudevi::kCoordinateLimit;

// Non-finite inputs are fed to each converter to pin down which bound, or zero, they turn into.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// line_width_px divides the millimetres by the widened scale, truncates toward zero and caps at
// twice the extent in either direction; NaN gives 0.
TEST(LimitsPixels, LineWidthsFromTheSingleScaleInDouble) {
  struct Row {
    const char* name;
    double mm;
    float scale;
    int extent;
    int px;
  };
  // 0.2f is 0.200000003: 60 / 0.200000003 = 299.9999955, which a single
  // quotient would round up to 300.
  const Row rows[] = {
      {"60 at 0.2", 60.0, 0.2f, 592, 299},
      {"20 at 0.2", 20.0, 0.2f, 592, 99},
      {"60 at 0.25", 60.0, 0.25f, 592, 240},
      {"18 at 0.25", 18.0, 0.25f, 592, 72},
      {"typed 60.7", double{60.7f}, 0.25f, 592, 242},  // 60.70000076 / 0.25 = 242.8
      {"1.75 mm is 7 px", 1.75, 0.25f, 592, 7},
      {"zero", 0.0, 0.25f, 592, 0},
      {"negative", -4.0, 0.25f, 592, -16},
      {"wider than twice the photo", 1000.0, 0.25f, 592, 1184},
      {"negative beyond", -1000.0, 0.25f, 592, -1184},
      {"taller than twice the photo", 1000.0, 0.25f, 496, 992},
      {"huge", 1e300, 0.25f, 592, 1184},
      {"tiny scale", 9999.99, 2e-8f, 592, 1184},
      {"infinite", kInf, 0.25f, 592, 1184},
      {"minus infinite", -kInf, 0.25f, 496, -992},
      {"not a number", kNaN, 0.25f, 592, 0},
  };
  // With extent 592 the cap is 1184 and with 496 it is 992, so every oversized row lands on one of
  // those, whatever its size or sign.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::line_width_px(r.mm, r.scale, r.extent), r.px);
  }
}

// saturate_px truncates toward zero, then clamps to plus or minus kCoordinateLimit. Since
// 1048575.9 stays at 1048575, the limit is at least that large.
TEST(LimitsPixels, SaturationTruncatesTowardZeroWithinTheLimit) {
  struct Row {
    double value;
    int px;
  };
  const Row rows[] = {{2.9, 2},
                      {-2.9, -2},
                      {0.0, 0},
                      {1048575.9, 1048575},
                      {1e300, kCoordinateLimit},
                      {-1e300, -kCoordinateLimit},
                      {kInf, kCoordinateLimit},
                      {-kInf, -kCoordinateLimit},
                      {kNaN, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(rudevi::saturate_px(r.value), r.px);
  }
  // The 64-bit integer overload clamps to the same bound and passes small values such as -37
  // through unchanged.
  EXPECT_EQ(rudevi::saturate_px(std::int64_t{1} << 40), kCoordinateLimit);
  EXPECT_EQ(rudevi::saturate_px(-(std::int64_t{1} << 40)), -kCoordinateLimit);
  EXPECT_EQ(rudevi::saturate_px(std::int64_t{-37}), -37);
}

// half follows C++ integer division, so -7 gives -3, not -4.
TEST(LimitsPixels, HalfTruncatesTowardZero) {
  EXPECT_EQ(rudevi::half(7), 3);
  EXPECT_EQ(rudevi::half(-7), -3);
  EXPECT_EQ(rudevi::half(8), 4);
  EXPECT_EQ(rudevi::half(0), 0);
}

// The radius is the diameter over twice the scale, truncated to whole pixels but returned as
// float: 20.5 mm at 0.25 is 20.5 / 0.5 = 41. No extent is passed, so the only cap is
// kCoordinateLimit.
TEST(LimitsPixels, CircleRadiusIsAWholeNumberOfPixels) {
  struct Row {
    const char* name;
    float mm;
    float scale;
    float radius;
  };
  const Row rows[] = {
      {"20 at 0.25", 20.0f, 0.25f, 40.0f},
      {"20 at 0.2", 20.0f, 0.2f, 49.0f},  // 20 / 0.400000006 = 49.99999925
      {"20.5 at 0.25", 20.5f, 0.25f, 41.0f},
      {"empty entry", 0.0f, 0.25f, 0.0f},
      {"beyond the limit", 9999.99f, 2e-8f, static_cast<float>(kCoordinateLimit)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::circle_radius_px(r.mm, r.scale), r.radius);
  }
}

// A picture side is the millimetres over the scale with the fraction kept: 45.5 / 0.25 is exactly
// 182, and at 0.3 it stays near 151.67. Only the kCoordinateLimit cap applies.
TEST(LimitsPixels, PictureSideIsNotTruncated) {
  EXPECT_EQ(rudevi::picture_side_px(45.5, 0.25f), 182.0f);
  EXPECT_EQ(rudevi::picture_side_px(45.0, 0.25f), 180.0f);
  EXPECT_EQ(rudevi::picture_side_px(0.0, 0.25f), 0.0f);
  EXPECT_NEAR(rudevi::picture_side_px(45.5, 0.3f), 151.6667f, 1e-3f);  // 45.5 / 0.30000001
  EXPECT_EQ(rudevi::picture_side_px(1e300, 0.25f), static_cast<float>(kCoordinateLimit));
}

// whole_mm truncates and clamps like saturate_px, so 9999.99 gives 9999 and 3e38 gives the limit.
// to_single narrows double to float and lets out-of-range values become infinities instead of
// clamping them.
TEST(LimitsPixels, WholeMillimetresAndSingles) {
  EXPECT_EQ(rudevi::whole_mm(12.9f), 12);
  EXPECT_EQ(rudevi::whole_mm(9999.99f), 9999);
  EXPECT_EQ(rudevi::whole_mm(3e38f), kCoordinateLimit);
  EXPECT_EQ(rudevi::to_single(1.5), 1.5f);
  EXPECT_EQ(rudevi::to_single(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(rudevi::to_single(-1e300), -std::numeric_limits<float>::infinity());
}

}  // namespace
