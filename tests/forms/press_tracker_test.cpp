/*
 * Drives the press tracker with plain booleans for "pointer over the button", with no window at
 * all. A press followed by a release over the button is a click. Moves off and back switch the
 * pressed look while the press stays held. A release with no press, or after cancel(), is no
 * click.
 */
#include "common/forms/press_tracker.h"

#include <gtest/gtest.h>

namespace {

TEST(PressTracker, ReleaseOverTheButtonIsAClick) {
  forms::PressTracker t;
  t.press(true);
  EXPECT_TRUE(t.looks_down());
  EXPECT_TRUE(t.release(true));
  EXPECT_FALSE(t.held());
}

TEST(PressTracker, DraggingOffAndBackFollowsThePointer) {
  forms::PressTracker t;
  t.press(true);
  t.move(false);
  EXPECT_TRUE(t.held());
  EXPECT_FALSE(t.looks_down());
  t.move(true);
  EXPECT_TRUE(t.looks_down());
  t.move(false);
  EXPECT_FALSE(t.release(false));
}

TEST(PressTracker, ReleaseWithoutPressOrAfterCancelIsNoClick) {
  forms::PressTracker t;
  EXPECT_FALSE(t.release(true));
  t.press(true);
  t.cancel();
  EXPECT_FALSE(t.looks_down());
  EXPECT_FALSE(t.release(true));
}

}  // namespace
