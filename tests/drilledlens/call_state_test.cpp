/*
 * Checks how the values of one call are built from the host's arguments. make_call_state turns the
 * scale, in millimetres per pixel, into whole-pixel widths of 2, 20 and 40 mm and copies the other
 * arguments. scale_is_usable decides which scales are accepted, and chain_shop_mode reads the
 * host's flag. begin_call starts a ModuleState whose brand limits depend on that flag and whose
 * exit and keypad values are reset. store_arguments then adds the call values and the lens box
 * position, leaving the limits begin_call set.
 */
#include "drilledlens/call_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drilledlens/module_state.h"

namespace {

using rudevi::CallArguments;

// The forty column is twice the twenty column, not 40 divided by the scale: 0.3f gives 66 and 132,
// where 40 / 0.3 would truncate to 133.
TEST(CallState, WidthsInPixelsFromTheSingleScaleInExtendedPrecision) {
  struct Row {
    float scale;
    int two, twenty, forty;
  };
  // 0.2f is 0.20000000298..., 0.1f is 0.10000000149...: the quotients fall
  // just below the whole numbers and are truncated.
  const Row rows[] = {
      {0.25f, 8, 80, 160}, {0.2f, 9, 99, 198}, {0.1f, 19, 199, 398}, {0.5f, 4, 40, 80},
      {1.0f, 2, 20, 40},   {3.0f, 0, 6, 12},   {0.3f, 6, 66, 132},   {25.0f, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scale);
    CallArguments a;
    a.mmPerPixel = r.scale;
    const auto s = rudevi::make_call_state(a);
    EXPECT_EQ(s.twoMmPx, r.two);
    EXPECT_EQ(s.twentyMmPx, r.twenty);
    EXPECT_EQ(s.fortyMmPx, r.forty);
    EXPECT_EQ(s.mmPerPixel, r.scale);
  }
}

// At 2e-8f the 40 mm width is 2 x 10^9 pixels, while at 1e-8f it is 4 x 10^9, above the 32-bit int
// maximum of about 2.1 x 10^9. The smallest denormal is refused as well.
TEST(CallState, OnlyFiniteScalesAbove0WithWidthsThatFitAreUsable) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(rudevi::scale_is_usable(0.25f));
  EXPECT_TRUE(rudevi::scale_is_usable(1e6f));   // widths of 0 pixels
  EXPECT_TRUE(rudevi::scale_is_usable(2e-8f));  // 20 mm is about 10^9 pixels
  const float unusable[] = {
      0.0f, -0.0f, -0.25f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(),
      1e-8f};
  for (float s : unusable) {
    SCOPED_TRACE(s);
    EXPECT_FALSE(rudevi::scale_is_usable(s));
  }
}

// unused1 and pupil2YUnused are given values that no checked field holds, so none of those fields
// can have been filled from them.
TEST(CallState, ArgumentsBecomeTheCallsValues) {
  CallArguments a;
  a.unused1 = 99;
  a.chainShopFlag = 1;
  a.pupil1X = 200;
  a.pupil1Y = 240;
  a.pupil2X = 390;
  a.pupil2YUnused = 777;
  a.spacing = 31;
  a.mmPerPixel = 0.25f;
  a.madeToMeasureMm = {1, 28, 3, 18, 70};
  a.languageIndex = 3;
  a.fitMode = 1;
  const auto s = rudevi::make_call_state(a);
  EXPECT_TRUE(s.chainShopMode);
  EXPECT_EQ(s.pupil1X, 200);
  EXPECT_EQ(s.pupil1Y, 240);
  EXPECT_EQ(s.pupil2X, 390);
  EXPECT_EQ(s.initialSpacing, 31);
  EXPECT_EQ(s.madeToMeasureValues, (std::array<float, 5>{1.0f, 28.0f, 3.0f, 18.0f, 70.0f}));
  EXPECT_EQ(s.languageIndex, 3);
  EXPECT_EQ(s.fitMode, 1);
}

// Only bits 0 to 7 decide: 256 and 0x7FFFFF00 give false, while 257 and -1 (low byte 0xFF) give
// true.
TEST(CallState, OnlyTheLowByteOfTheChainShopFlagCounts) {
  EXPECT_FALSE(rudevi::chain_shop_mode(0));
  EXPECT_FALSE(rudevi::chain_shop_mode(256));
  EXPECT_FALSE(rudevi::chain_shop_mode(0x7FFFFF00));
  EXPECT_TRUE(rudevi::chain_shop_mode(1));
  EXPECT_TRUE(rudevi::chain_shop_mode(257));
  EXPECT_TRUE(rudevi::chain_shop_mode(-1));
}

// The box starts at pupilY minus spacing / 3, truncated toward zero. A spacing of 31 gives 10 and
// y = 230, -31 gives -10 and y = 250, and 2 gives 0.
TEST(CallState, TheLensBoxesStartAThirdOfTheSpacingAboveThePupil) {
  struct Row {
    int pupilY, spacing, y;
  };
  const Row rows[] = {{240, 30, 230}, {240, 31, 230}, {240, -31, 250}, {240, 2, 240}, {0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.spacing);
    EXPECT_EQ(rudevi::initial_lens_box_y(r.pupilY, r.spacing), r.y);
  }
  // Extreme host values wrap instead of overflowing.
  EXPECT_EQ(rudevi::initial_lens_box_y(std::numeric_limits<int>::min(), 3), std::numeric_limits<int>::max());
}

// Chain-shop mode gives a limit of 18 and a last brand of 17; otherwise they are 17 and 16. 0x101
// counts as chain-shop because its low byte is 1.
TEST(ModuleState, BrandLimitsAreLoweredOnceOutsideChainShopMode) {
  struct Row {
    std::int32_t flag;
    bool chain;
    int limit, last;
  };
  const Row rows[] = {{1, true, 18, 17}, {0, false, 17, 16}, {256, false, 17, 16}, {0x101, true, 18, 17}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flag);
    const auto state = rudevi::begin_call(r.flag);
    EXPECT_EQ(state.call.chainShopMode, r.chain);
    EXPECT_EQ(state.brands.brandLimit, r.limit);
    EXPECT_EQ(state.brands.lastBrand, r.last);
    // Every call starts from the loading values.
    EXPECT_EQ(state.exit.quitConfirmed, 0);
    EXPECT_EQ(state.exit.leaveToHost, 0);
    EXPECT_FALSE(state.exit.answerLeft);
    EXPECT_EQ(state.keypad.value, 0.0f);
  }
}

// With flag 0, x is pupil1X and y is 260 - 31/3 = 250. At 0.25 mm per pixel, 20 mm is 80 pixels.
TEST(ModuleState, StoredArgumentsPlaceTheLensPair) {
  auto state = rudevi::begin_call(0);
  CallArguments a;
  a.pupil1X = 150;
  a.pupil1Y = 260;
  a.spacing = 31;
  a.mmPerPixel = 0.25f;
  rudevi::store_arguments(state, a);
  EXPECT_EQ(state.lensBox.x, 150);
  EXPECT_EQ(state.lensBox.y, 250);
  EXPECT_EQ(state.lensBox.spacing, 31);
  EXPECT_EQ(state.lensBox.width, 0);
  EXPECT_EQ(state.lensBox.heightAdjust, 0);
  EXPECT_EQ(state.call.twentyMmPx, 80);
  // The brand limits of the call stay as the first steps left them.
  EXPECT_EQ(state.brands.brandLimit, 17);
}

}  // namespace
