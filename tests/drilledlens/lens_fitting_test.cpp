/*
 * Tests the lens-pair geometry. fit_lens sizes and places two lens boxes from the pupils stored by
 * store_arguments. apply_step moves and resizes the pair one pixel at a time, and the drag
 * functions follow the pointer. reset_pair, toggle_overlay, the limits-dialog clamps and pad_view
 * cover the remaining controls. Each check works on a ModuleState built by call(), whose lensBox,
 * fitting and technicalLimits parts carry state from one function to the next. The bounds in the
 * rows are 592 across and 496 down.
 */
#include "drilledlens/lens_fitting.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "drilledlens/module_state.h"

namespace {

using rudevi::FitOutcome;
using rudevi::FitRequest;
using rudevi::LensBox;
using rudevi::PictureSize;

// One string per box, so a failed comparison prints every field. aspect and firstFitWidth are left
// out and checked on their own.
std::string show(const LensBox& b) {
  return "x=" + std::to_string(b.x) + " y=" + std::to_string(b.y) + " w=" + std::to_string(b.width) +
         " h=" + std::to_string(b.height) + " s=" + std::to_string(b.spacing) +
         " adj=" + std::to_string(b.heightAdjust);
}

// The module's state after the entry stored its arguments.
rudevi::ModuleState call(int pupil1X, int pupil1Y, int pupil2X, int spacing, int fitMode) {
  // The scale is fixed at 0.25 for every test; only pupils, spacing and fit mode vary.
  rudevi::ModuleState s = rudevi::begin_call(0);
  rudevi::CallArguments a;
  a.pupil1X = pupil1X;
  a.pupil1Y = pupil1Y;
  a.pupil2X = pupil2X;
  a.spacing = spacing;
  a.mmPerPixel = 0.25f;
  a.fitMode = fitMode;
  rudevi::store_arguments(s, a);
  return s;
}

// A lens whose two pictures have one size, and one whose pictures differ.
FitRequest lens(PictureSize both, const char* stem = "R01") { return {stem, "Lunor", both, both}; }
// Lets the two pictures differ. The aspect comes from the left one, as the later-fit test shows.
FitRequest pair(PictureSize left, PictureSize right, const char* stem = "R01") { return {stem, "Lunor", left, right}; }

FitOutcome fit(rudevi::ModuleState& s, const FitRequest& r) {
  return rudevi::fit_lens(s.lensBox, s.fitting, s.call, s.technicalLimits, r);
}

LensBox box(int x, int y, int w, int h, int s, int adj = 0, float aspect = 1.0f) {
  LensBox b;
  b.x = x;
  b.y = y;
  b.width = w;
  b.height = h;
  b.spacing = s;
  b.heightAdjust = adj;
  b.aspect = aspect;
  // firstFitWidth equals the width, as a first fit leaves it.
  b.firstFitWidth = w;
  return b;
}

// With pupils at 100 and 260 and spacing 20, the free width is 260 − 100 − 20 = 140. Fit mode 1
// makes each lens half of it (70), starting at the first pupil. Any other mode makes each lens
// 140, with x = pupil1X − w / 2 = 30. A negative spacing widens the free width to 180. The height
// is trunc(width × aspect) in single precision, so a 10 × 7 picture at width 10 gives 6, since
// 0.7f lies just below 0.7.
TEST(FitLens, TheFirstFitSizesThePairFromThePupils) {
  struct Row {
    const char* name;
    int pupil1X, pupil1Y, pupil2X, spacing, fitMode;
    bool overlay;
    float markRadius;
    PictureSize picture;
    const char* expected;
  };
  // y starts at pupil1Y - trunc(spacing / 3): 200 - 6 = 194 for spacing 20.
  const Row rows[] = {
      {"half distance from the first pupil",
       100,
       200,
       260,
       20,
       1,
       false,
       0,
       {50, 50},
       "x=100 y=194 w=70 h=70 s=20 adj=0"},
      {"whole distance, centred on the pupils",
       100,
       200,
       260,
       20,
       0,
       false,
       0,
       {50, 50},
       "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"other fit modes take the whole distance",
       100,
       200,
       260,
       20,
       7,
       false,
       0,
       {50, 50},
       "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"second pupil on the left", 260, 200, 100, 20, 0, false, 0, {50, 50}, "x=190 y=194 w=140 h=140 s=20 adj=0"},
      {"odd free width, fit mode 1", 100, 200, 261, 20, 1, false, 0, {50, 50}, "x=100 y=194 w=70 h=70 s=20 adj=0"},
      {"circles shown: whole distance in fit mode 1",
       100,
       200,
       260,
       20,
       1,
       true,
       10,
       {50, 50},
       "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"overlay without circles: the fit mode counts",
       100,
       200,
       260,
       20,
       1,
       true,
       0,
       {50, 50},
       "x=100 y=194 w=70 h=70 s=20 adj=0"},
      {"lens pictures shown: the fit mode counts",
       100,
       200,
       260,
       20,
       1,
       true,
       -1,
       {50, 50},
       "x=100 y=194 w=70 h=70 s=20 adj=0"},
      {"negative spacing", 100, 200, 260, -20, 1, false, 0, {50, 50}, "x=100 y=206 w=90 h=90 s=-20 adj=0"},
      {"aspect 1/3 in single precision",
       200,
       200,
       370,
       20,
       0,
       false,
       0,
       {300, 100},
       "x=125 y=194 w=150 h=50 s=20 adj=0"},
      {"aspect 0.7 lies below 0.7", 100, 200, 130, 20, 0, false, 0, {10, 7}, "x=95 y=194 w=10 h=6 s=20 adj=0"},
      {"100 x 70 at width 100", 100, 200, 220, 20, 0, false, 0, {100, 70}, "x=50 y=194 w=100 h=69 s=20 adj=0"},
      {"the smallest width", 100, 200, 122, 20, 0, false, 0, {50, 50}, "x=99 y=194 w=2 h=2 s=20 adj=0"},
  };
  // With the overlay on, a positive mark radius makes fit mode 1 take the whole distance too. A
  // radius of 0 or -1 leaves the fit mode in charge.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto s = call(r.pupil1X, r.pupil1Y, r.pupil2X, r.spacing, r.fitMode);
    s.fitting.limitsOverlayOn = r.overlay;
    s.technicalLimits.markRadius = r.markRadius;
    // The preset adjust of 5 shows that a first fit resets heightAdjust to 0.
    s.lensBox.heightAdjust = 5;
    EXPECT_EQ(fit(s, lens(r.picture)), FitOutcome::Fitted);
    EXPECT_EQ(show(s.lensBox), r.expected);
    EXPECT_EQ(s.lensBox.firstFitWidth, s.lensBox.width);
    EXPECT_FALSE(s.fitting.firstFitPending);
    EXPECT_TRUE(s.fitting.lensShown);
  }
}

TEST(FitLens, TheAspectIsStoredInSinglePrecision) {
  auto s = call(200, 200, 370, 20, 0);
  ASSERT_EQ(fit(s, lens({300, 100})), FitOutcome::Fitted);
  // 1.0f / 3.0f is a little above one third, so the stored aspect is the single-precision value,
  // not a double one.
  EXPECT_EQ(s.lensBox.aspect, 1.0f / 3.0f);
  EXPECT_GT(static_cast<double>(s.lensBox.aspect), 1.0 / 3.0);
}

// Each fit is moved back inside 592 × 496. Pupils 540 and 580 with spacing 0 give w = 40 and x =
// 520; that pair ends at 600, so x becomes 592 − 80 = 512. A pair wider than 592 starts at x = 0.
// A box 400 high at y = 200 is raised to 496 − 400 = 96.
TEST(FitLens, AFirstFitPastThePhotoIsBroughtInside) {
  struct Row {
    const char* name;
    int pupil1X, pupil1Y, pupil2X, spacing;
    const char* expected;
  };
  // Fit mode 0, square pictures.
  const Row rows[] = {
      {"past the left edge", 20, 200, 180, 20, "x=0 y=194 w=140 h=140 s=20 adj=0"},
      {"past the top edge", 100, 5, 180, 30, "x=75 y=0 w=50 h=50 s=30 adj=0"},
      {"past the right edge", 540, 200, 580, 0, "x=512 y=200 w=40 h=40 s=0 adj=0"},
      {"past the bottom edge", 100, 480, 140, 0, "x=80 y=456 w=40 h=40 s=0 adj=0"},
      {"wider than the photo: from its left edge", 0, 200, 400, 0, "x=0 y=96 w=400 h=400 s=0 adj=0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto s = call(r.pupil1X, r.pupil1Y, r.pupil2X, r.spacing, 0);
    EXPECT_EQ(fit(s, lens({50, 50})), FitOutcome::Fitted);
    EXPECT_EQ(show(s.lensBox), r.expected);
  }
}

// Free widths from the rows: 121 gives 1, 123 in fit mode 1 gives trunc(3 / 2) = 1, 110 gives −10,
// and equal pupils give −20. A 300 × 1 picture at width 140 truncates to height 0. Stems that are
// empty or lead out of the folder are refused by name.
TEST(FitLens, ARefusedFitKeepsEverything) {
  struct Row {
    const char* name;
    int pupil2X, fitMode;
    FitRequest request;
    FitOutcome outcome;
  };
  // Pupils at 100 and pupil2X, spacing 20.
  const Row rows[] = {
      {"width 1", 121, 0, lens({50, 50}), FitOutcome::BadSize},
      {"width 1 in fit mode 1", 123, 1, lens({50, 50}), FitOutcome::BadSize},
      {"negative free width", 110, 1, lens({50, 50}), FitOutcome::BadSize},
      {"pupils on one another", 100, 0, lens({50, 50}), FitOutcome::BadSize},
      {"flat: height 0", 260, 0, lens({300, 1}), FitOutcome::BadSize},
      {"taller than the photo", 260, 0, lens({100, 400}), FitOutcome::BadSize},
      {"wider than the photo", 720, 0, lens({50, 50}), FitOutcome::BadSize},
      {"left picture empty", 260, 0, pair({0, 0}, {50, 50}), FitOutcome::UnreadablePicture},
      {"right picture empty", 260, 0, pair({50, 50}, {50, 0}), FitOutcome::UnreadablePicture},
      {"stem leaving the folder", 260, 0, lens({50, 50}, "..\\x"), FitOutcome::BadName},
      {"empty stem", 260, 0, lens({50, 50}, ""), FitOutcome::BadName},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto s = call(100, 200, r.pupil2X, 20, r.fitMode);
    s.fitting.currentStem = "OLD";
    s.fitting.currentBrandName = "Old";
    const std::string before = show(s.lensBox);
    // Every refusal leaves the box, the pending first fit, and the fitted stem and brand as they
    // were, with no lens shown.
    EXPECT_EQ(fit(s, r.request), r.outcome);
    EXPECT_EQ(show(s.lensBox), before);
    EXPECT_EQ(s.lensBox.aspect, 0.0f);
    EXPECT_TRUE(s.fitting.firstFitPending);
    EXPECT_FALSE(s.fitting.lensShown);
    EXPECT_EQ(s.fitting.currentStem, "OLD");
    EXPECT_EQ(s.fitting.currentBrandName, "Old");
    EXPECT_FALSE(rudevi::fit_refusal_message(r.outcome).empty());
  }
  // Each refusal has a message to show; Fitted has none.
  EXPECT_TRUE(rudevi::fit_refusal_message(FitOutcome::Fitted).empty());
}

TEST(FitLens, ALaterFitKeepsPlaceAndWidthAndAddsTheHeightSteps) {
  auto s = call(100, 200, 260, 20, 1);
  ASSERT_EQ(fit(s, lens({50, 50}, "R01")), FitOutcome::Fitted);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(rudevi::apply_step(s.lensBox, rudevi::kHeightMore).accepted);
  // The first fit is in fit mode 1, so the width is 70. Moving x shows that a later fit keeps
  // whatever place it finds.
  s.lensBox.x = 120;  // moved since
  ASSERT_EQ(fit(s, pair({100, 50}, {90, 40}, "R02")), FitOutcome::Fitted);
  // trunc(70 x 0.5) + 3.
  EXPECT_EQ(show(s.lensBox), "x=120 y=194 w=70 h=38 s=20 adj=3");
  EXPECT_EQ(s.lensBox.firstFitWidth, 70);
  EXPECT_EQ(s.fitting.currentStem, "R02");
  EXPECT_EQ(s.fitting.leftPicture, (PictureSize{100, 50}));
  EXPECT_EQ(s.fitting.rightPicture, (PictureSize{90, 40}));
}

TEST(FitLens, ALaterFitThatWouldBeFlatIsRefused) {
  auto s = call(100, 200, 260, 20, 1);
  ASSERT_EQ(fit(s, lens({50, 50})), FitOutcome::Fitted);
  // Each height-less step takes 1 from both height and adjust until the height reaches 10: 70 − 10
  // = 60 steps.
  while (rudevi::apply_step(s.lensBox, rudevi::kHeightLess).accepted) {}
  EXPECT_EQ(show(s.lensBox), "x=100 y=194 w=70 h=10 s=20 adj=-60");
  // trunc(70 x 0.5) - 60 is negative: a mirrored stretch.
  EXPECT_EQ(fit(s, lens({100, 50}, "R02")), FitOutcome::BadSize);
  EXPECT_EQ(show(s.lensBox), "x=100 y=194 w=70 h=10 s=20 adj=-60");
  // The refused fit keeps the earlier aspect 1 and stem R01.
  EXPECT_EQ(s.lensBox.aspect, 1.0f);
  EXPECT_EQ(s.fitting.currentStem, "R01");
}

// The caption is a space, the brand in capitals, a space, the stem in capitals and a space, so two
// empty names give three spaces.
TEST(FitLens, TheLabelNamesBrandAndStemInCapitals) {
  EXPECT_EQ(rudevi::fit_label_caption("Lunor",
                                      "r\xE9"
                                      "f01"),
            " LUNOR R\xC9"
            "F01 ");
  EXPECT_EQ(rudevi::fit_label_caption("", ""), "   ");
  EXPECT_STREQ(rudevi::kDefaultBrandName, "boo");
}

// Tags 1 to 10 are up, left, right, down, spacing less, spacing more, height less, height more,
// zoom out and zoom in; any other tag is refused. Spacing less adds 1 to x and takes 2 from
// spacing, so both outer edges close in by one. Spacing more does the reverse. Zoom out adds 1 to
// x and takes 1 from width, with height = trunc(w × aspect) + adjust: 99 × 0.5 gives 49, plus 3 is
// 52.
TEST(PadSteps, GuardsAndSteps) {
  struct Row {
    const char* name;
    LensBox start;
    int tag;
    bool accepted;
    const char* expected;  // the box after the step
  };
  // right = x + 2w + s, bottom = y + h.
  const Row rows[] = {
      {"up", box(30, 194, 140, 140, 20), 1, true, "x=30 y=193 w=140 h=140 s=20 adj=0"},
      {"up from y 2", box(30, 2, 140, 140, 20), 1, true, "x=30 y=1 w=140 h=140 s=20 adj=0"},
      {"up from y 1", box(30, 1, 140, 140, 20), 1, false, "x=30 y=1 w=140 h=140 s=20 adj=0"},
      {"left", box(2, 194, 140, 140, 20), 2, true, "x=1 y=194 w=140 h=140 s=20 adj=0"},
      {"left from x 1", box(1, 194, 140, 140, 20), 2, false, "x=1 y=194 w=140 h=140 s=20 adj=0"},
      {"right to 591", box(300, 194, 140, 140, 10), 3, true, "x=301 y=194 w=140 h=140 s=10 adj=0"},
      {"right at 592", box(302, 194, 140, 140, 10), 3, false, "x=302 y=194 w=140 h=140 s=10 adj=0"},
      {"down to 496", box(30, 355, 140, 140, 20), 4, true, "x=30 y=356 w=140 h=140 s=20 adj=0"},
      {"down at 496", box(30, 356, 140, 140, 20), 4, false, "x=30 y=356 w=140 h=140 s=20 adj=0"},
      {"spacing less from 2", box(30, 194, 140, 140, 2), 5, true, "x=31 y=194 w=140 h=140 s=0 adj=0"},
      {"spacing less from 3", box(30, 194, 140, 140, 3), 5, true, "x=31 y=194 w=140 h=140 s=1 adj=0"},
      {"spacing less from 1", box(30, 194, 140, 140, 1), 5, false, "x=30 y=194 w=140 h=140 s=1 adj=0"},
      {"spacing more", box(30, 194, 140, 140, 20), 6, true, "x=29 y=194 w=140 h=140 s=22 adj=0"},
      {"spacing more at x 1", box(1, 194, 140, 140, 20), 6, false, "x=1 y=194 w=140 h=140 s=20 adj=0"},
      {"spacing more at 592", box(302, 194, 140, 140, 10), 6, false, "x=302 y=194 w=140 h=140 s=10 adj=0"},
      {"height less to 10", box(30, 194, 140, 11, 20), 7, true, "x=30 y=194 w=140 h=10 s=20 adj=-1"},
      {"height less at 10", box(30, 194, 140, 10, 20), 7, false, "x=30 y=194 w=140 h=10 s=20 adj=0"},
      {"height more", box(30, 194, 140, 140, 20, 2), 8, true, "x=30 y=194 w=140 h=141 s=20 adj=3"},
      {"height more at 496", box(30, 356, 140, 140, 20), 8, false, "x=30 y=356 w=140 h=140 s=20 adj=0"},
      {"zoom out", box(30, 194, 140, 140, 20), 9, true, "x=31 y=194 w=139 h=139 s=20 adj=0"},
      {"zoom out with height steps", box(30, 194, 100, 53, 20, 3, 0.5f), 9, true, "x=31 y=194 w=99 h=52 s=20 adj=3"},
      {"zoom out to width 2", box(30, 194, 3, 3, 20), 9, true, "x=31 y=194 w=2 h=2 s=20 adj=0"},
      {"zoom out at width 2", box(30, 194, 2, 2, 20), 9, false, "x=30 y=194 w=2 h=2 s=20 adj=0"},
      {"zoom out at height 1", box(30, 194, 140, 1, 20), 9, false, "x=30 y=194 w=140 h=1 s=20 adj=0"},
      {"zoom out to a negative height", box(30, 194, 4, 2, 20, -10, 3.0f), 9, false, "x=30 y=194 w=4 h=2 s=20 adj=-10"},
      {"zoom in", box(30, 194, 140, 140, 20), 10, true, "x=29 y=194 w=141 h=141 s=20 adj=0"},
      {"zoom in at 496", box(30, 356, 140, 140, 20), 10, false, "x=30 y=356 w=140 h=140 s=20 adj=0"},
      {"zoom in at 592", box(302, 194, 140, 140, 10), 10, false, "x=302 y=194 w=140 h=140 s=10 adj=0"},
      {"zoom in at x 1", box(1, 194, 140, 140, 20), 10, false, "x=1 y=194 w=140 h=140 s=20 adj=0"},
      {"tag 0", box(30, 194, 140, 140, 20), 0, false, "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"tag 11", box(30, 194, 140, 140, 20), 11, false, "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"a pair of zero size", box(100, 194, 0, 0, 20), 8, true, "x=100 y=194 w=0 h=1 s=20 adj=1"},
      {"a box higher than the photo", box(30, -10, 140, 496, 20), 8, false, "x=30 y=-10 w=140 h=496 s=20 adj=0"},
      {"x at the end of the int range", box(INT_MAX, 194, 0, 0, -INT_MAX), 3, false,
       "x=2147483647 y=194 w=0 h=0 s=-2147483647 adj=0"},
  };
  // Guards from the rows: up needs y above 1 and left needs x above 1. The rightward and widening
  // steps are refused from a right edge of 592. Down, height more and zoom in are refused from a
  // bottom of 496, and height more also once the height would pass 496. Height less stops at 10.
  // Zoom out stops at width 2, at height 1, or when the height would go negative (3 × 3 − 10 =
  // −1). At INT_MAX, the step is refused with the box unchanged.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    LensBox b = r.start;
    const auto result = rudevi::apply_step(b, r.tag);
    EXPECT_EQ(result.accepted, r.accepted);
    EXPECT_EQ(result.resized, r.accepted && r.tag >= 7 && r.tag <= 10);
    EXPECT_EQ(show(b), r.expected);
  }
}

TEST(PadSteps, SpacingAndHeightClicksRefreshTheDiagnostics) {
  for (int tag = 0; tag <= 11; ++tag) {
    SCOPED_TRACE(tag);
    // The answer depends on the tag alone: 5 to 8.
    EXPECT_EQ(rudevi::step_refreshes_diagnostics(tag), tag >= 5 && tag <= 8);
  }
}

TEST(Drag, InsideMeansStrictlyWithinTheOuterEdges) {
  const LensBox b = box(30, 194, 140, 140, 20);  // right 330, bottom 334
  struct Row {
    int x, y;
    bool inside;
  };
  const Row rows[] = {{31, 195, true},   {30, 195, false},  {31, 194, false}, {329, 333, true},
                      {330, 200, false}, {200, 334, false}, {180, 200, true}};  // 180: the gap
  // Points on the outer edges are outside. The gap between the two lenses, here 170 to 190, counts
  // as inside.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
    EXPECT_EQ(rudevi::pointer_inside_pair(b, r.x, r.y), r.inside);
  }
}

// A press starts a drag only with a lens shown and the pointer inside. It records the pointer, and
// the box's y as the last drawn y.
TEST(Drag, APressStartsADragOnlyOnAFittedPair) {
  LensBox b = box(30, 194, 140, 140, 20);
  rudevi::FittingState f;
  EXPECT_FALSE(rudevi::drag_press(b, f, 100, 250));
  f.lensShown = true;
  EXPECT_FALSE(rudevi::drag_press(b, f, 10, 250));
  EXPECT_FALSE(f.dragging);
  EXPECT_TRUE(rudevi::drag_press(b, f, 100, 250));
  EXPECT_TRUE(f.dragging);
  EXPECT_EQ(f.lastPointerX, 100);
  EXPECT_EQ(f.lastPointerY, 250);
  EXPECT_EQ(f.lastDrawnY, 194);
}

TEST(Drag, ThePairFollowsThePointerWithinThePhoto) {
  struct Row {
    const char* name;
    int x, y;        // the pair's place at the press at (300, 300)
    int to_x, to_y;  // the pointer after the move
    int expected_x, expected_y;
  };
  // Box 140 x 140, spacing 20: the pair is 300 wide.
  const Row rows[] = {
      {"both ways", 30, 194, 290, 290, 20, 184},           {"left past the edge", 20, 194, 250, 300, 0, 194},
      {"up past the edge", 30, 5, 300, 290, 30, 0},        {"right edge to 591", 240, 194, 351, 300, 291, 194},
      {"right edge to 592", 240, 194, 352, 300, 240, 194}, {"bottom to 495", 30, 300, 300, 355, 30, 355},
      {"bottom to 496", 30, 300, 300, 356, 30, 300},
  };
  // The pair moves by the pointer's change since the last event, so going from (300, 300) to (290,
  // 290) moves it 10 up and 10 left. Past the left or top edge it stops at 0. A move that would
  // bring the right edge to 592 or the bottom to 496 is dropped and the box stays put. The pointer
  // is recorded either way.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    LensBox b = box(r.x, r.y, 140, 140, 20);
    rudevi::FittingState f;
    f.lensShown = true;
    f.dragging = true;
    f.lastPointerX = 300;
    f.lastPointerY = 300;
    f.lastDrawnY = static_cast<std::int16_t>(r.y);
    const auto step = rudevi::drag_move(b, f, r.to_x, r.to_y);
    EXPECT_TRUE(step.redraw);
    EXPECT_EQ(step.bandY, r.y);
    EXPECT_EQ(b.x, r.expected_x);
    EXPECT_EQ(b.y, r.expected_y);
    EXPECT_EQ(f.lastDrawnY, r.expected_y);
    EXPECT_EQ(f.lastPointerX, r.to_x);
    EXPECT_EQ(f.lastPointerY, r.to_y);
  }
}

TEST(Drag, MovesWithoutADragAndTheRelease) {
  LensBox b = box(30, 194, 140, 140, 20);
  rudevi::FittingState f;
  EXPECT_FALSE(rudevi::drag_move(b, f, 0, 0).redraw);
  EXPECT_EQ(show(b), "x=30 y=194 w=140 h=140 s=20 adj=0");
  EXPECT_FALSE(rudevi::drag_release(f));  // nothing fitted: the label stays hidden
  f.lensShown = true;
  f.dragging = true;
  EXPECT_TRUE(rudevi::drag_release(f));
  EXPECT_FALSE(f.dragging);
}

TEST(Reset, BackToTheFirstWidthAroundTheInnerEdge) {
  struct Row {
    const char* name;
    bool overlay;
    int top, bottom;
    const char* expected;
  };
  // Zoomed out once and heightened by 3 since the first fit of width 140.
  const Row rows[] = {
      {"from the lens", false, 150, 250, "x=30 y=194 w=140 h=140 s=20 adj=0"},
      {"from the height lines", true, 150, 250, "x=30 y=194 w=140 h=100 s=20 adj=0"},
      {"height lines crossed", true, 250, 150, "x=30 y=194 w=140 h=100 s=20 adj=0"},
      {"no height lines", true, 0, 0, "x=30 y=194 w=140 h=0 s=20 adj=0"},
      {"lines farther apart than the photo", true, -1000, 1000, "x=30 y=194 w=140 h=496 s=20 adj=0"},
  };
  // The box starts zoomed out once (x 31, w 139) with adjust 3. Reset brings the width back to 140
  // while keeping the first lens's inner edge at 31 + 139 = 170, so x = 30; it also clears adjust
  // and keeps y. Without the overlay the height is trunc(140 × aspect); otherwise it is the
  // distance between the height lines, crossed or not, capped at 496, so 1000 − (−1000) gives 496.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    LensBox b = box(31, 194, 139, 142, 20, 3);
    b.firstFitWidth = 140;
    rudevi::FittingState f;
    f.limitsOverlayOn = r.overlay;
    rudevi::TechnicalLimits limits;
    limits.heightTopY = r.top;
    limits.heightBottomY = r.bottom;
    rudevi::reset_pair(b, f, limits);
    EXPECT_EQ(show(b), r.expected);
  }
}

// Each call flips limitsOverlayOn and returns the caption for the new state in the given language.
// Languages 0 to 2 share their captions. A language outside the table gives nullopt, though the
// flag still flips.
TEST(Overlay, TheToggleAndItsCaptions) {
  struct Row {
    int language;
    const char* on;
    const char* off;
  };
  const Row rows[] = {{0, "Masquer", "Afficher"},   {1, "Masquer", "Afficher"},   {2, "Masquer", "Afficher"},
                      {3, "Nascondere", "Schermo"}, {4, "Maskeren", "Afbeelden"}, {7, nullptr, nullptr},
                      {-1, nullptr, nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    rudevi::FittingState f;
    const auto on = rudevi::toggle_overlay(f, r.language);
    EXPECT_TRUE(f.limitsOverlayOn);
    const auto off = rudevi::toggle_overlay(f, r.language);
    EXPECT_FALSE(f.limitsOverlayOn);
    if (r.on) {
      EXPECT_EQ(on, std::string(r.on));
      EXPECT_EQ(off, std::string(r.off));
    } else {
      EXPECT_EQ(on, std::nullopt);
      EXPECT_EQ(off, std::nullopt);
    }
  }
}

// Closing the dialog clamps the height lines to 0–496 and the x marks, radius and picture side to
// 0–592. It swaps lens1X and lens2X into order while each Y stays in its own field. It answers
// false here because the overlay is off.
TEST(LimitsDialog, TheRecordIsBoundedAndTheMarksOrdered) {
  rudevi::TechnicalLimits l;
  l.heightTopY = -5;
  l.heightBottomY = 500;
  l.temporalLeftX = -1;
  l.nasalLeftX = -3;
  l.temporalRightX = 600;
  l.nasalRightX = 593;
  l.markRadius = 600.0f;
  l.lensPictureSide = 700.0f;
  l.lens1X = 400;
  l.lens1Y = 11;
  l.lens2X = 150;
  l.lens2Y = 22;
  rudevi::FittingState f;
  EXPECT_FALSE(rudevi::limits_dialog_closed(l, f));
  EXPECT_EQ(l.heightTopY, 0);
  EXPECT_EQ(l.heightBottomY, 496);
  EXPECT_EQ(l.temporalLeftX, 0);
  EXPECT_EQ(l.nasalLeftX, 0);
  EXPECT_EQ(l.temporalRightX, 592);
  EXPECT_EQ(l.nasalRightX, 592);
  EXPECT_EQ(l.markRadius, 592.0f);
  EXPECT_EQ(l.lensPictureSide, 592.0f);
  EXPECT_EQ(l.lens1X, 150);
  EXPECT_EQ(l.lens2X, 400);
  EXPECT_EQ(l.lens1Y, 11);
  EXPECT_EQ(l.lens2Y, 22);
}

// Each of these bounds works on one side only. The top line is only raised to 0, the bottom line
// only lowered to 496, the left marks only raised to 0, and the right marks and the radius only
// lowered to 592.
TEST(LimitsDialog, OnlyTheNearEdgesAreBounded) {
  rudevi::TechnicalLimits l;
  l.heightTopY = 600;
  l.heightBottomY = -20;
  l.temporalLeftX = 700;
  l.temporalRightX = -30;
  l.nasalLeftX = 10;
  l.nasalRightX = 20;
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.5f;
  l.lens1X = 100;
  l.lens2X = 100;
  rudevi::clamp_after_dialog(l);
  EXPECT_EQ(l.heightTopY, 600);
  EXPECT_EQ(l.heightBottomY, -20);
  EXPECT_EQ(l.temporalLeftX, 700);
  EXPECT_EQ(l.temporalRightX, -30);
  EXPECT_EQ(l.markRadius, -1.0f);
  EXPECT_EQ(l.lensPictureSide, 100.5f);
}

TEST(LimitsDialog, ThePictureSideStaysWithin0And592) {
  struct Row {
    float side, bounded;
  };
  const Row rows[] = {{-3.0f, 0.0f},
                      {0.0f, 0.0f},
                      {592.0f, 592.0f},
                      {592.5f, 592.0f},
                      {1e30f, 592.0f},
                      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      {-std::numeric_limits<float>::infinity(), 0.0f}};
  // The picture side alone is bounded on both sides; NaN and −infinity become 0.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.side);
    rudevi::TechnicalLimits l;
    l.lensPictureSide = r.side;
    rudevi::clamp_after_dialog(l);
    EXPECT_EQ(l.lensPictureSide, r.bounded);
  }
}

TEST(LimitsDialog, TheFittedLensIsFittedAgainWhenTheOverlayIsOn) {
  struct Row {
    bool overlay, fitted, refit;
  };
  // A refit is asked for only when the overlay is on and a lens is fitted.
  const Row rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.overlay) + std::to_string(r.fitted));
    rudevi::TechnicalLimits l;
    rudevi::FittingState f;
    f.limitsOverlayOn = r.overlay;
    f.lensShown = r.fitted;
    EXPECT_EQ(rudevi::limits_dialog_closed(l, f), r.refit);
  }
}

TEST(LimitsDialog, ARefitUsesTheFittedLensAndItsBrand) {
  auto s = call(100, 200, 260, 20, 1);
  ASSERT_EQ(fit(s, lens({50, 50}, "R01")), FitOutcome::Fitted);
  s.fitting.limitsOverlayOn = true;
  // A radius of 30 with the overlay on would make a first fit in mode 1 take the whole distance
  // (140).
  s.technicalLimits.markRadius = 30.0f;
  ASSERT_TRUE(rudevi::limits_dialog_closed(s.technicalLimits, s.fitting));
  // The form refits what is fitted, whatever page the catalogue shows now.
  const FitRequest again{s.fitting.currentStem, s.fitting.currentBrandName, {50, 50}, {50, 50}};
  EXPECT_EQ(fit(s, again), FitOutcome::Fitted);
  // A later fit: place and width stay, circles or not.
  EXPECT_EQ(show(s.lensBox), "x=100 y=194 w=70 h=70 s=20 adj=0");
  EXPECT_EQ(s.fitting.currentStem, "R01");
  EXPECT_EQ(s.fitting.currentBrandName, "Lunor");
}

TEST(Modes, ThePadShowsInTheAdjustmentMode) {
  struct Row {
    const char* name;
    bool adjust, allowed, chain;
    bool modif, reset, pad;
    std::array<bool, 4> photos;
  };
  const Row rows[] = {
      {"choice", false, true, false, true, false, false, {false, false, false, false}},
      {"adjust before a thumbnail", true, false, false, false, true, true, {false, false, false, false}},
      {"adjust after a thumbnail", true, true, false, false, true, true, {true, true, true, true}},
      {"chain-shop: one slot", true, true, true, false, true, true, {true, false, false, false}},
      {"chain-shop choice", false, true, true, true, false, false, {false, false, false, false}},
  };
  // The choice mode shows only the modif button. The adjust mode shows reset and the pad. The
  // photo buttons show only once photoButtonsAllowed is set, and in a chain shop only the first of
  // them.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    rudevi::FittingState f;
    f.adjustMode = r.adjust;
    f.photoButtonsAllowed = r.allowed;
    const auto v = rudevi::pad_view(f, r.chain);
    EXPECT_EQ(v.modif_visible, r.modif);
    EXPECT_EQ(v.reset_visible, r.reset);
    EXPECT_EQ(v.pad_visible, r.pad);
    EXPECT_EQ(v.photo_buttons_visible, r.photos);
  }
}

}  // namespace
