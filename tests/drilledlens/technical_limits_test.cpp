/*
 * Tests the technical limits of a call. begin_call starts each call with zeroed limits and a fresh
 * placement state: mode 0, step 1, nothing armed or done, and the made-to-measure first run still
 * to come. clamp_after_dialog bounds only the outer end of each line to the photo: 0 to 496 down,
 * 0 to 592 across. It also caps the mark radius at 592 and puts the two lens x values in order.
 */
#include "drilledlens/technical_limits.h"

#include <gtest/gtest.h>

#include "drilledlens/module_state.h"

namespace {

using rudevi::TechnicalLimits;

TEST(TechnicalLimits, StartEmptyWithEachCall) {
  const auto state = rudevi::begin_call(1);
  const TechnicalLimits& l = state.technicalLimits;
  EXPECT_EQ(l.markRadius, 0.0f);
  EXPECT_EQ(l.temporalRightX, 0);
  EXPECT_FALSE(l.lensMarksPlaced);
  EXPECT_EQ(state.limitsPlacement.placementMode, 0);
  EXPECT_EQ(state.limitsPlacement.placementStep, 1);
  EXPECT_FALSE(state.limitsPlacement.placementArmed);
  EXPECT_FALSE(state.limitsPlacement.autoRunDone);
  EXPECT_TRUE(state.limitsPlacement.madeToMeasureFirstRun);
}

TEST(TechnicalLimits, AfterTheDialogTheOuterLinesAreClampedToThePhoto) {
  TechnicalLimits l;
  l.heightTopY = -20;
  l.heightBottomY = 600;
  l.temporalLeftX = -5;
  l.temporalRightX = 700;
  l.nasalLeftX = -1;
  l.nasalRightX = 593;
  l.markRadius = 800.0f;
  l.lens1X = 400;
  l.lens1Y = 100;
  l.lens2X = 150;
  l.lens2Y = 120;
  // For example, heightBottomY 600 becomes 496 and temporalRightX 700 becomes 592, while lens x
  // 400 and 150 are swapped so lens1X holds the smaller.
  rudevi::clamp_after_dialog(l);
  EXPECT_EQ(l.heightTopY, 0);
  EXPECT_EQ(l.heightBottomY, 496);
  EXPECT_EQ(l.temporalLeftX, 0);
  EXPECT_EQ(l.temporalRightX, 592);
  EXPECT_EQ(l.nasalLeftX, 0);
  EXPECT_EQ(l.nasalRightX, 592);
  EXPECT_EQ(l.markRadius, 592.0f);
  EXPECT_EQ(l.lens1X, 150);
  EXPECT_EQ(l.lens2X, 400);
  EXPECT_EQ(l.lens1Y, 100);  // the y values stay
  EXPECT_EQ(l.lens2Y, 120);
}

TEST(TechnicalLimits, OnlyTheOuterEndsAreBounded) {
  TechnicalLimits l;
  l.heightTopY = 700;     // below the photo: not the top line's bound
  l.heightBottomY = -30;  // above it: not the bottom line's bound
  l.temporalLeftX = 900;
  l.temporalRightX = -9;
  l.markRadius = -1.0f;
  l.lens1X = 10;
  l.lens2X = 20;
  // A value past the far side stays as it is, a negative radius is not raised, and lens x values
  // already in order are left alone.
  rudevi::clamp_after_dialog(l);
  EXPECT_EQ(l.heightTopY, 700);
  EXPECT_EQ(l.heightBottomY, -30);
  EXPECT_EQ(l.temporalLeftX, 900);
  EXPECT_EQ(l.temporalRightX, -9);
  EXPECT_EQ(l.markRadius, -1.0f);
  EXPECT_EQ(l.lens1X, 10);
  EXPECT_EQ(l.lens2X, 20);
}

}  // namespace
