/*
 * Checks the two patch moves made for a pair of eye points. Each patch starts 40 pixels left of
 * and 20 above its eye, after the eye is clamped into the photo. The left patch then moves left by
 * the shift and the right patch moves right, and the expectations show the shift being negated
 * with 32-bit wraparound.
 */
#include "bitmapslots/pupil_patches.h"

#include <gtest/gtest.h>

namespace {

TEST(PupilPatches, PatchesAroundTheEyesMoveApartByTheShift) {
  // The left eye at 200 gives from_x 160 and to_x 160 - 5 = 155. The right eye at 400 gives 360
  // and then 360 + 5 = 365. Each y is its eye's y minus 20, and the move leaves it unchanged.
  const auto m = patches::moves(200, 250, 400, 260, 5);
  EXPECT_EQ(m[0].from_x, 160);
  EXPECT_EQ(m[0].from_y, 230);
  EXPECT_EQ(m[0].to_x, 155);
  EXPECT_EQ(m[0].to_y, 230);
  EXPECT_EQ(m[1].from_x, 360);
  EXPECT_EQ(m[1].from_y, 240);
  EXPECT_EQ(m[1].to_x, 365);
  EXPECT_EQ(m[1].to_y, 240);
}

TEST(PupilPatches, NegativeShiftMovesThemTogether) {
  // A negative shift reverses both directions: the left patch goes to 160 + 3 = 163 and the right
  // one to 360 - 3 = 357.
  const auto m = patches::moves(200, 250, 400, 250, -3);
  EXPECT_EQ(m[0].to_x, 163);
  EXPECT_EQ(m[1].to_x, 357);
}

TEST(PupilPatches, EyePointsAreKeptInsideThePhoto) {
  struct Row {
    std::int32_t x, y, from_x, from_y;
  };
  // x to 66..532, y to 36..466: x = 10 takes the patch from x 26 to 105.
  for (const Row& r : {Row{10, 10, 26, 16}, Row{600, 500, 492, 446}, Row{66, 36, 26, 16}, Row{532, 466, 492, 446},
                       Row{-5000, 100, 26, 80}}) {
    SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
    // Both eyes sit at the same point with no shift, so both patches share one clamped origin. For
    // example, 600 clamps to 532, and 532 - 40 gives 492.
    const auto m = patches::moves(r.x, r.y, r.x, r.y, 0);
    EXPECT_EQ(m[0].from_x, r.from_x);
    EXPECT_EQ(m[0].from_y, r.from_y);
    EXPECT_EQ(m[1].from_x, r.from_x);
  }
}

TEST(PupilPatches, ExtremeShiftWraps) {
  // The result matches subtracting the shift on the left and adding it on the right in wrapping
  // 32-bit arithmetic.
  const auto m = patches::moves(200, 250, 400, 250, INT32_MIN);
  // -INT32_MIN wraps to INT32_MIN: 160 + INT32_MIN on both sides.
  EXPECT_EQ(m[0].to_x, INT32_MIN + 160);
  EXPECT_EQ(m[1].to_x, INT32_MIN + 360);
}

}  // namespace
