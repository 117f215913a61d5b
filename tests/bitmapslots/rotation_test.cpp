/*
 * Checks the levelling rotation against values worked by hand. level_angle turns two points into
 * an angle in tenths, truncated toward zero, and coefficients turns that angle into the sine and
 * cosine of its negative scaled by 1024. rotate fills each target pixel from the source pixel it
 * maps back to about the picture's centre, and pixels that map outside the source take a fixed
 * background colour. expect_rotated recomputes that mapping with the same coefficients and floor
 * division, so rotate must round the same way to pass. Row padding is never written, and pictures
 * of different sizes are refused untouched.
 */
#include "bitmapslots/rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/packed_dib.h"
#include "tests/support/test_images.h"

namespace {

// Builds the row view rotate takes from a picture's width, height, stride and pixel pointer.
dibutil::Rows24 rows_of(dib::PackedDib& p) { return {p.width(), p.height(), p.stride(), p.pixels()}; }

// The colour rotate gives to target pixels whose source position falls outside the picture.
constexpr dib::Bgr kBackground{192, 128, 128};

TEST(LevelAngle, WorkedExamples) {
  struct Row {
    int x1, y1, x2, y2, tenths;
  };
  // atan2(dy, dx) * 1800 / 3.14, truncated; worked by hand.
  for (const Row& r : {
           Row{100, 200, 300, 200, 0},   // level already
           Row{300, 210, 100, 200, 28},  // (100,200) first: atan2(10, 200) = 0.0499584 -> 28.6
           Row{100, 200, 300, 210, 28},  // same line, points in the other order
           Row{100, 200, 300, 190, -28}, Row{150, 100, 150, 300, 900},  // vertical
           Row{150, 300, 150, 100, 900}, Row{0, 0, 10, 10, 450},        // pi/4 = 0.785398 -> 450.2
           Row{0, 0, -10, 10, -450},                                    // (-10,10) first, then down to (0,0)
           Row{0, 0, 1000, 1, 0},                                       // 0.001 rad -> 0.57: no rotation
       }) {
    SCOPED_TRACE(testing::Message() << "(" << r.x1 << "," << r.y1 << ") (" << r.x2 << "," << r.y2 << ")");
    // The expectations take the leftmost point first, so dx is never negative. This is why
    // (0,0),(-10,10) gives -450, and why both orders of each pair give the same angle.
    EXPECT_EQ(rotation::level_angle(r.x1, r.y1, r.x2, r.y2), r.tenths);
  }
}

TEST(LevelAngle, ExtremeCoordinatesWrapWithoutOverflow) {
  // Differences wrap like 32-bit registers: INT32_MAX - INT32_MIN is -1.
  EXPECT_EQ(rotation::level_angle(INT32_MIN, 0, INT32_MAX, 0), 0);
  // With dx zero the angle is 900, as for both orders of the vertical pair in WorkedExamples, even
  // though dy wraps.
  EXPECT_EQ(rotation::level_angle(5, INT32_MIN, 5, INT32_MAX), 900);
}

TEST(RotationCoefficients, SineAndCosineOfMinusTheAngleTimes1024) {
  struct Row {
    int tenths, sin, cos;
  };
  // theta = -tenths * 3.14 / 1800; 1024 sin(-1.57) = -1023.9997, 1024 cos(1.57) = 0.8
  for (const Row& r :
       {Row{0, 0, 1024}, Row{28, -49, 1022}, Row{-28, 49, 1022}, Row{900, -1023, 0}, Row{-900, 1023, 0}}) {
    SCOPED_TRACE(r.tenths);
    // The values are truncated toward zero. For 28 tenths, theta is -0.048844, so 1024 sin =
    // -49.997 becomes -49 and 1024 cos = 1022.78 becomes 1022.
    const auto c = rotation::coefficients(r.tenths);
    EXPECT_EQ(c.sin, r.sin);
    EXPECT_EQ(c.cos, r.cos);
  }
}

TEST(Rotate, NoAngleCopiesThePicture) {
  auto source = testimg::random(13, 7, 3);
  auto target = testimg::filled(13, 7, 0);
  // At angle 0 the coefficients are sin 0 and cos 1024, so every pixel maps to itself and the
  // target must equal the source exactly.
  ASSERT_TRUE(rotation::rotate(rows_of(source), rows_of(target), 0));
  EXPECT_EQ(testimg::pixels(target), testimg::pixels(source));
}

// Each target pixel (j, i), rows from the bottom, takes the source pixel at
// floor((C u - S v) / 1024) + cx, floor((S u + C v) / 1024) + cy.
void expect_rotated(int width, int height, int tenths) {
  SCOPED_TRACE(testing::Message() << width << "x" << height << " by " << tenths);
  auto source = testimg::random(width, height, 11);
  // The fill colour differs from the background, so a pixel rotate never wrote fails the
  // comparison below.
  auto target = testimg::filled(width, height, 0x010203);
  ASSERT_TRUE(rotation::rotate(rows_of(source), rows_of(target), tenths));
  const auto k = rotation::coefficients(tenths);
  // For odd sizes the centre is rounded down, for example 41 / 2 = 20.
  const int cx = width / 2, cy = height / 2;
  int outside = 0;
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      const double u = j - cx, v = i - cy;
      // floor rather than truncation: a product of -1536 gives -2, not -1, so negative offsets
      // must round down in rotate too.
      const int sx = static_cast<int>(std::floor((k.cos * u - k.sin * v) / 1024.0)) + cx;
      const int sy = static_cast<int>(std::floor((k.sin * u + k.cos * v) / 1024.0)) + cy;
      const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
      outside += !inside;
      ASSERT_EQ(target.get(j, i), inside ? source.get(sx, sy) : kBackground) << "pixel " << j << "," << i;
    }
  }
  // Requires at least one background pixel, so the outside branch is really exercised at each
  // angle.
  EXPECT_GT(outside, 0) << "some corner should be uncovered";
  // At u = v = 0 both products are 0, so the centre always maps onto itself.
  EXPECT_EQ(target.get(cx, cy), source.get(cx, cy)) << "the centre keeps its place";
}

TEST(Rotate, EachPixelComesFromItsRotatedPosition) {
  expect_rotated(40, 30, 28);
  expect_rotated(41, 31, -28);
  expect_rotated(9, 14, 900);
  expect_rotated(592, 496, 123);
}

TEST(Rotate, RowPaddingIsLeftAlone) {
  auto source = testimg::random(3, 4, 5);
  auto target = testimg::filled(3, 4, 0);
  // A width of 3 gives 9 pixel bytes in a 12-byte row, so bytes 9 to 11 are padding.
  for (int y = 0; y < 4; ++y) target.row(y)[9] = target.row(y)[10] = target.row(y)[11] = 0xAB;
  ASSERT_TRUE(rotation::rotate(rows_of(source), rows_of(target), 300));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(target.row(y)[11], 0xAB) << y;
}

TEST(Rotate, RefusesPicturesOfDifferentSizes) {
  auto source = testimg::filled(4, 4, 0x123456);
  auto target = testimg::filled(4, 5, 0x010101);
  // The heights 4 and 5 differ, so rotate returns false, and the target's first pixel keeps its
  // fill to show nothing was written.
  EXPECT_FALSE(rotation::rotate(rows_of(source), rows_of(target), 28));
  EXPECT_EQ(testimg::rgb(target.get(0, 0)), 0x010101u);
}

}  // namespace
