/*
 * Tests the comparison form's state functions, which are driven in the order the form would call
 * them: `compare_created`, then `compare_shown` with four slot-presence flags and a chain-shop
 * flag, then image, zoom and back clicks. Each test builds a `ComparisonState` and checks the
 * selected slot, zoom visibility, the enabled images and the four button flags. The last test
 * covers the warning answer, which is stored in the same state.
 */
#include "drilledlens/compare_state.h"

#include <gtest/gtest.h>

namespace {

using rudevi::ComparisonState;

struct Buttons {
  bool technique, deco, teinte;
};

// `BDovodor` is expected true in every state these tests reach. Only the other three flags vary,
// and they are compared with `b`.
void expect_buttons(const ComparisonState& s, Buttons b) {
  EXPECT_TRUE(s.buttons.BDovodor);
  EXPECT_EQ(s.buttons.BTechnique, b.technique);
  EXPECT_EQ(s.buttons.BDeco, b.deco);
  EXPECT_EQ(s.buttons.BTeinte, b.teinte);
}

// Gives the state right after the form first appears: created, then shown with chain-shop mode
// off.
ComparisonState shown(std::array<bool, 4> present) {
  ComparisonState s;
  rudevi::compare_created(s);
  rudevi::compare_shown(s, present, false);
  return s;
}

TEST(CompareState, ACreatedFormOffersOnlyDovodor) {
  ComparisonState s;
  // The flags are set true first so the test shows that `compare_created` clears them, rather than
  // relying on default values.
  s.buttons.BDeco = s.buttons.BTeinte = s.buttons.BTechnique = true;
  rudevi::compare_created(s);
  expect_buttons(s, {false, false, false});
  EXPECT_EQ(s.SelectedSlot, 0);
  EXPECT_FALSE(s.zoomVisible);
}

TEST(CompareState, ImagesOfPresentSlotsAreEnabled) {
  auto s = shown({true, false, true, false});
  EXPECT_EQ(s.imageEnabled, (std::array<bool, 4>{true, false, true, false}));
  // Slots are numbered 1 to 4 and map to `present[n-1]`. Slot 2 is absent, and 0 and 5 are out of
  // range, so these clicks return false and change nothing. Slot 3 maps to `present[2]`, so that
  // click selects.
  EXPECT_FALSE(rudevi::image_clicked(s, 2));
  EXPECT_FALSE(rudevi::image_clicked(s, 0));
  EXPECT_FALSE(rudevi::image_clicked(s, 5));
  EXPECT_EQ(s.SelectedSlot, 0);
  expect_buttons(s, {false, false, false});
  EXPECT_TRUE(rudevi::image_clicked(s, 3));
  EXPECT_EQ(s.SelectedSlot, 3);
  EXPECT_TRUE(s.zoomVisible);
  expect_buttons(s, {true, true, true});
}

TEST(CompareState, Slot4NeverEnablesDecorations) {
  auto s = shown({true, true, true, true});
  rudevi::image_clicked(s, 1);
  // After slot 1 was selected, the zoom click clears the selection to 0, hides the zoom and turns
  // off all three buttons.
  rudevi::zoom_clicked(s);
  EXPECT_EQ(s.SelectedSlot, 0);
  EXPECT_FALSE(s.zoomVisible);
  expect_buttons(s, {false, false, false});
  rudevi::image_clicked(s, 4);
  EXPECT_EQ(s.SelectedSlot, 4);
  // `BDeco` was cleared by the zoom click, and selecting slot 4 does not set it again.
  expect_buttons(s, {true, false, true});
}

TEST(CompareState, DecorationsEnabledEarlierStayForSlot4AcrossShowings) {
  auto s = shown({true, true, true, true});
  rudevi::image_clicked(s, 1);
  rudevi::back_clicked(s);
  rudevi::compare_shown(s, {true, true, true, true}, false);
  rudevi::image_clicked(s, 4);
  EXPECT_EQ(s.SelectedSlot, 4);
  // `BDeco`, set when slot 1 was selected, survives `back_clicked` and a second showing, so slot 4
  // now finds all three buttons on.
  expect_buttons(s, {true, true, true});
}

TEST(CompareState, BackHidesTheZoomAndKeepsTheSelection) {
  auto s = shown({true, true, true, false});
  rudevi::image_clicked(s, 3);
  rudevi::back_clicked(s);
  rudevi::compare_shown(s, {true, true, true, false}, false);
  EXPECT_FALSE(s.zoomVisible);
  EXPECT_EQ(s.SelectedSlot, 3);
  expect_buttons(s, {true, true, true});
}

TEST(CompareState, ChainShopModeZoomsSlot1AtOnceWithoutTheTintPath) {
  auto s = shown({true, false, false, false});
  // The second showing in chain-shop mode selects slot 1 and opens its zoom straight away.
  rudevi::compare_shown(s, {true, false, false, false}, true);
  EXPECT_TRUE(s.zoomVisible);
  EXPECT_EQ(s.SelectedSlot, 1);
  expect_buttons(s, {true, false, true});  // BDeco keeps its state
  EXPECT_FALSE(s.buttons.BTeinteVisible);
}

TEST(CompareState, TheWarningNeverReusesAnEarlierAnswer) {
  ComparisonState s;
  rudevi::warning_opening(s);
  rudevi::warning_answered(s, true);
  EXPECT_TRUE(rudevi::warning_confirmed(s));
  // Shown again and closed with Escape or Alt+F4: no answer given.
  rudevi::warning_opening(s);
  EXPECT_FALSE(rudevi::warning_confirmed(s));
  rudevi::warning_answered(s, false);
  EXPECT_FALSE(rudevi::warning_confirmed(s));
}

}  // namespace
