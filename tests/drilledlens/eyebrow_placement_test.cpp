/*
 * Tests the eyebrow placement functions. `snap_to_steps` rounds a mark to whole 2 mm steps from
 * the left mark. `eyebrow_code` turns the three mark heights into three digits and a code. A
 * `PlacementState` advances through four pointer releases: guides, then the left, middle and right
 * marks. The last test checks that the pixel scale is read from the call.
 */
#include "drilledlens/eyebrow_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rudevi::PlacementScale;
using rudevi::PlacementState;
using rudevi::PointerChange;
using rudevi::Segment;

TEST(EyebrowPlacement, MarksSnapToWhole2MmStepsFromTheLeftOne) {
  struct Row {
    const char* name;
    int y, leftY, twoMmPx, expected;
  };
  // The offset from `leftY` is split into whole steps and a remainder. A remainder of at least
  // step/2, using integer halving (4 for a step of 9, 1 for a step of 2), goes one step further
  // from the left mark. A step of zero or less returns y unchanged.
  const Row rows[] = {
      {"14 up: 1 step, 4 left over", 286, 300, 10, 290},
      {"12 down: 1 step, 2 left over", 312, 300, 10, 310},
      {"5 up: half a step rounds away", 295, 300, 10, 290},
      {"4 up: rounds back", 296, 300, 10, 300},
      {"16 up: 6 left over", 284, 300, 10, 280},
      {"on the left mark", 300, 300, 10, 300},
      {"step 9: 4 left over rounds away", 313, 300, 9, 318},
      {"step 9: 3 left over", 312, 300, 9, 309},
      {"step 2: 1 left over rounds away", 301, 300, 2, 302},
      {"step 1: every y is on a step", 287, 300, 1, 287},
      {"no step at coarse scales: one pixel", 287, 300, 0, 287},
      {"negative step: one pixel", 310, 300, -3, 310},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::snap_to_steps(r.y, r.leftY, r.twoMmPx), r.expected);
  }
}

TEST(EyebrowPlacement, DigitsCountTheStepsBelowTheHighestMark) {
  struct Row {
    const char* name;
    int leftY, middleY, rightY, twoMmPx;
    std::array<int, 3> digits;
    int code;
  };
  // Each digit is that mark's distance below the highest (smallest y) mark, divided by the step,
  // truncated and capped at 9. The code is 100·left + 10·middle + right. For example, 300, 319,
  // 300 gives 19/10 = 1 for the middle mark and code 10.
  const Row rows[] = {
      // Heights 196, 206, 186.
      {"middle highest", 300, 290, 310, 10, {1, 0, 2}, 102},
      {"left highest", 280, 300, 319, 10, {0, 2, 3}, 23},
      {"right strictly highest", 300, 300, 250, 10, {5, 5, 0}, 550},
      {"right level with the left: left stays highest", 250, 300, 250, 10, {0, 5, 0}, 50},
      {"left level with the middle: middle highest", 250, 250, 270, 10, {0, 0, 2}, 2},
      {"all level", 300, 300, 300, 10, {0, 0, 0}, 0},
      {"truncated steps", 300, 319, 300, 10, {0, 1, 0}, 10},
      {"24 steps are clamped to 9", 200, 440, 200, 10, {0, 9, 0}, 90},
      {"clamping keeps every digit apart", 480, 10, 490, 10, {9, 0, 9}, 909},
      {"step 9", 300, 282, 300, 9, {2, 0, 2}, 202},
      {"no step: one pixel", 300, 303, 300, 0, {0, 3, 0}, 30},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto c = rudevi::eyebrow_code(r.leftY, r.middleY, r.rightY, r.twoMmPx);
    EXPECT_EQ(c.digits, r.digits);
    EXPECT_EQ(c.code, r.code);
  }
}

// With this scale, the expected segments put the guides 100 pixels apart and reaching 200 pixels
// above and below the point.
const PlacementScale kScale{10, 100, 200};

TEST(EyebrowPlacement, NothingHappensBeforeAPlacementStarts) {
  PlacementState p;
  const auto move = rudevi::placement_move(p, 300, 250, kScale);
  EXPECT_EQ(move.pointer, PointerChange::None);
  EXPECT_TRUE(move.lines.empty());
  // Before `start_placement`, moves and releases produce nothing, and step stays 0.
  EXPECT_TRUE(rudevi::placement_release(p, 300, 250, kScale).linesIntoPhoto.empty());
  EXPECT_EQ(p.step, 0);
}

TEST(EyebrowPlacement, APlacementRunsThroughItsFourReleases) {
  PlacementState p;
  // The code is set first to show that `start_placement` replaces it with the given value.
  p.PlacedCode = 555;
  rudevi::start_placement(p, 230);
  EXPECT_EQ(p.PlacedCode, 230);
  EXPECT_EQ(p.on, 1);
  EXPECT_EQ(p.step, 0);

  // Step 0: the guides follow the pointer over the clean face.
  auto move = rudevi::placement_move(p, 300, 260, kScale);
  EXPECT_EQ(move.pointer, PointerChange::Hide);
  EXPECT_TRUE(move.guidesOnCleanFace);
  EXPECT_FALSE(move.repaintPhoto);
  // Segments are {x1, y1, x2, y2}. These are three vertical guides around the pointer at (300,
  // 260).
  EXPECT_EQ(move.lines, (std::vector<Segment>{{200, 60, 200, 460}, {300, 60, 300, 460}, {400, 60, 400, 460}}));
  auto release = rudevi::placement_release(p, 310, 250, kScale);
  EXPECT_EQ(release.linesIntoPhoto,
            (std::vector<Segment>{{210, 50, 210, 450}, {310, 50, 310, 450}, {410, 50, 410, 450}}));
  EXPECT_FALSE(release.finished);
  // The release fixes the guides at its own point and keeps its x as `X0`; the marks are later
  // centred on these guides.
  EXPECT_EQ(p.X0, 310);
  EXPECT_EQ(p.step, 1);

  // Step 1: the left mark, not snapped.
  move = rudevi::placement_move(p, 215, 301, kScale);
  EXPECT_TRUE(move.repaintPhoto);
  // Each mark is 20 pixels wide and centred on its guide (210 here), whatever the pointer's x.
  EXPECT_EQ(move.lines, (std::vector<Segment>{{200, 301, 220, 301}}));
  release = rudevi::placement_release(p, 215, 300, kScale);
  EXPECT_EQ(release.linesIntoPhoto, (std::vector<Segment>{{200, 300, 220, 300}}));
  EXPECT_EQ(p.leftY, 300);

  // Step 2: the middle mark, shown and kept snapped.
  move = rudevi::placement_move(p, 305, 287, kScale);
  // 287 is 13 above 300: one step with 3 left over, so it snaps to 290. The release at 286 leaves
  // 4 over and also gives 290.
  EXPECT_EQ(move.lines, (std::vector<Segment>{{300, 290, 320, 290}}));
  release = rudevi::placement_release(p, 305, 286, kScale);
  EXPECT_EQ(release.linesIntoPhoto, (std::vector<Segment>{{300, 290, 320, 290}}));
  EXPECT_EQ(p.middleY, 290);
  EXPECT_FALSE(release.finished);

  // Step 3: the right mark ends the placement with the code.
  move = rudevi::placement_move(p, 400, 312, kScale);
  EXPECT_EQ(move.pointer, PointerChange::Hide);
  // 312 is 12 below the left mark and snaps back to 310.
  EXPECT_EQ(move.lines, (std::vector<Segment>{{400, 310, 420, 310}}));
  release = rudevi::placement_release(p, 400, 312, kScale);
  EXPECT_EQ(release.linesIntoPhoto, (std::vector<Segment>{{400, 310, 420, 310}}));
  EXPECT_TRUE(release.finished);
  EXPECT_EQ(p.rightY, 310);
  // Marks at 300, 290 and 310 with step 10 give 1, 0, 2.
  EXPECT_EQ(p.digits, (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(p.PlacedCode, 102);
  EXPECT_EQ(p.step, 4);

  // Finished: moves bring the pointer back, releases do nothing.
  move = rudevi::placement_move(p, 100, 100, kScale);
  EXPECT_EQ(move.pointer, PointerChange::Show);
  EXPECT_TRUE(move.lines.empty());
  release = rudevi::placement_release(p, 100, 100, kScale);
  EXPECT_TRUE(release.linesIntoPhoto.empty());
  EXPECT_FALSE(release.finished);
  EXPECT_EQ(p.step, 4);
  EXPECT_EQ(p.PlacedCode, 102);

  // The placement button of the code box restarts without resetting the code.
  rudevi::restart_placement(p);
  // Only the step goes back to 0, so a new placement can start while the old code stays shown.
  EXPECT_EQ(p.step, 0);
  EXPECT_EQ(p.PlacedCode, 102);
}

TEST(EyebrowPlacement, TheScaleComesFromTheCall) {
  rudevi::CallState call;
  call.twoMmPx = 9;
  call.twentyMmPx = 99;
  call.fortyMmPx = 198;
  // `placement_scale` copies the three pixel sizes from the `CallState`.
  const auto s = rudevi::placement_scale(call);
  EXPECT_EQ(s.twoMmPx, 9);
  EXPECT_EQ(s.twentyMmPx, 99);
  EXPECT_EQ(s.fortyMmPx, 198);
}

}  // namespace
