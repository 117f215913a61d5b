/*
 * Drives LimitsMachine through the placement flows of the limits dialog and checks the state it
 * leaves in three structs. TechnicalLimits holds the lines, circles and pictures; LimitsPlacement
 * holds the mode, step and arming; CallState holds the host's scale, pupils and made-to-measure
 * values. Each call returns effects: a pointer position, zone enable states (unset means
 * unchanged) and draw operations. Entering a value arms a mode and points at where to place.
 * Releases then place one element or pair per step, until the last step disarms and enables the
 * zones again. The drawn lines and circle bounds imply a photo of 592 by 496 pixels.
 */
#include "drilledlens/limits_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "draw_ops_expect.h"
#include "drilledlens/limits_pixels.h"

namespace {

using rudevi::DrawOp;
using rudevi::LimitsEffects;
using rudevi::Point;
using rudevi::Surface;
namespace draw = rudevi::draw;

// Pupils at (200, 240) and x 390: the middle between them is x 295.
class LimitsMachineTest : public ::testing::Test {
 protected:
  // At 0.25 mm per pixel every millimetre is four pixels, so 28 mm is 112 pixels and 18 mm is 72.
  // The reply tests show the made-to-measure values are read as height in the second slot, nasal
  // in the fourth, and temporal plus 10 in the fifth.
  LimitsMachineTest() {
    call.mmPerPixel = 0.25f;
    call.pupil1X = 200;
    call.pupil1Y = 240;
    call.pupil2X = 390;
    call.madeToMeasureValues = {1, 28, 3, 18, 70};
  }

  // A new machine is built for each call. The tests rely on what it leaves in limits, placement
  // and call, which the fixture owns, to carry state from one call to the next.
  rudevi::LimitsMachine machine() { return rudevi::LimitsMachine(limits, placement, call); }

  // Circles of radius 40 placed at (150, 240) and (440, 240).
  void place_circles() {
    // Both centres keep 40 pixels clear of every edge, so each release counts and the second one
    // finishes the pair.
    machine().diameter_entered(20.0f);
    machine().released({150, 240});
    machine().released({440, 240});
  }

  // Pictures of side 100 placed with their corners at (150, 190) and
  // (350, 190).
  void place_pictures() {
    // 25 mm at 0.25 is a side of 100, so each release puts a corner 50 pixels up and to the left
    // of the point.
    machine().lens_pictures_requested();
    machine().lens_pictures_received(25.0);
    machine().released({200, 240});
    machine().released({400, 240});
  }

  rudevi::TechnicalLimits limits;
  rudevi::LimitsPlacement placement;
  rudevi::CallState call;
};

// std::nullopt means the effect leaves that zone's enabled state as it was; true or false means
// the effect sets it.
void expect_zones(const LimitsEffects& fx, std::optional<bool> temp, std::optional<bool> height,
                  std::optional<bool> diam) {
  EXPECT_EQ(fx.zones.temp, temp);
  EXPECT_EQ(fx.zones.height, height);
  EXPECT_EQ(fx.zones.diam, diam);
}

// The first showing picks mode 1 but leaves placement unarmed, so the release that follows is
// ignored and no line is placed.
TEST_F(LimitsMachineTest, FirstShowingSelectsTheTemporalLinesWithoutArming) {
  const auto shown = machine().shown();
  EXPECT_EQ(placement.placementMode, 1);
  EXPECT_FALSE(placement.placementArmed);
  EXPECT_TRUE(shown.drawing.empty());
  EXPECT_FALSE(shown.hideKeypadButtons);
  EXPECT_FALSE(shown.runMadeToMeasure);

  const auto fx = machine().released({300, 200});
  EXPECT_FALSE(fx.pointer.has_value());
  EXPECT_TRUE(fx.drawing.empty());
  EXPECT_FALSE(limits.temporalPlaced);
  EXPECT_EQ(limits.temporalRightX, 0);
}

TEST_F(LimitsMachineTest, TemporalAndNasalWidthsArmTheirPlacementBetweenThePupils) {
  placement.pairJustPlaced = true;
  const auto fx = machine().temporal_nasal_entered(60.7f, 18.9f);
  EXPECT_EQ(limits.temporalMm, 60);
  EXPECT_EQ(limits.temporalPx, 242);  // 60.70000076 / 0.25
  EXPECT_EQ(limits.nasalMm, 18);
  EXPECT_EQ(limits.nasalPx, 75);  // 18.89999962 / 0.25
  EXPECT_EQ(placement.placementMode, 1);
  EXPECT_TRUE(placement.placementArmed);
  EXPECT_FALSE(placement.pairJustPlaced);
  EXPECT_EQ(fx.pointer, (Point{295, 240}));
  expect_zones(fx, std::nullopt, std::nullopt, std::nullopt);
}

// Widths and heights go through the same double division, so the float error in 0.2 truncates to
// 299 in both.
TEST_F(LimitsMachineTest, SixtyMillimetresAtTheScale02Are299Pixels) {
  call.mmPerPixel = 0.2f;
  machine().temporal_nasal_entered(60.0f, 0.0f);
  EXPECT_EQ(limits.temporalPx, 299);
  machine().height_entered(60.0f);
  EXPECT_EQ(limits.heightPx, 299);
}

// Each pair is centred on the release's x with half() of its width on each side: 7 pixels at x 100
// give 97 and 103, so an odd width loses a pixel, and 8 pixels give 96 and 104. The release's y
// plays no part.
TEST_F(LimitsMachineTest, ReleasesPlaceBothLinePairsAroundThePointer) {
  struct Row {
    const char* name;
    float temporalMm, nasalMm;
    int x;
    int temporalLeft, temporalRight, nasalLeft, nasalRight;
  };
  const Row rows[] = {
      {"7 and 8 pixels", 1.75f, 2.0f, 100, 97, 103, 96, 104},
      {"empty entries", 0.0f, 0.0f, 100, 100, 100, 100, 100},
      {"60 and 18 mm", 60.0f, 18.0f, 300, 180, 420, 264, 336},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    machine().temporal_nasal_entered(r.temporalMm, r.nasalMm);
    const auto fx = machine().released({r.x, 77});
    EXPECT_EQ(limits.temporalLeftX, r.temporalLeft);
    EXPECT_EQ(limits.temporalRightX, r.temporalRight);
    EXPECT_EQ(limits.nasalLeftX, r.nasalLeft);
    EXPECT_EQ(limits.nasalRightX, r.nasalRight);
    EXPECT_FALSE(placement.placementArmed);
    EXPECT_TRUE(limits.temporalPlaced);
    expect_zones(fx, true, true, std::nullopt);  // no lens marks: ZoneDiam as it was
    EXPECT_FALSE(fx.pointer.has_value());
  }
}

// A positive markRadius means circles exist and -1 means lens pictures. Either one makes placing
// lines enable the marks zone as well.
TEST_F(LimitsMachineTest, LinesEnableTheMarksZoneOnlyWhenThereAreMarks) {
  limits.markRadius = 40.0f;
  machine().temporal_nasal_entered(60.0f, 18.0f);
  expect_zones(machine().released({300, 0}), true, true, true);
  limits.markRadius = -1.0f;
  machine().height_entered(28.0f);
  expect_zones(machine().released({0, 250}), true, true, true);
}

// The pointer for the height lines goes to pupil 1, moved right by half the temporal width and
// down by half the height.
TEST_F(LimitsMachineTest, HeightLinesArePlacedAroundThePointer) {
  machine().temporal_nasal_entered(60.0f, 18.0f);
  placement.pairJustPlaced = true;
  const auto fx = machine().height_entered(28.0f);
  EXPECT_EQ(limits.heightPx, 112);
  EXPECT_EQ(limits.heightMm, 28);
  EXPECT_EQ(placement.placementMode, 2);
  EXPECT_TRUE(placement.placementArmed);
  EXPECT_FALSE(placement.pairJustPlaced);
  EXPECT_EQ(fx.pointer, (Point{200 + 120, 240 + 56}));  // pupil1 + half the widths

  placement.dragHeight = true;
  // The height pair is centred on the release's y: 250 - 56 = 194 and 250 + 56 = 306. The release
  // also ends a drag of the height lines.
  const auto placed = machine().released({10, 250});
  EXPECT_EQ(limits.heightTopY, 194);
  EXPECT_EQ(limits.heightBottomY, 306);
  EXPECT_TRUE(limits.heightPlaced);
  EXPECT_FALSE(placement.dragHeight);
  EXPECT_FALSE(placement.placementArmed);
  expect_zones(placed, true, true, std::nullopt);
  EXPECT_EQ(limits.temporalRightX, 0);  // the vertical lines are not touched
}

TEST_F(LimitsMachineTest, TheDiameterArmsTheCirclesFromTheLeftHalf) {
  placement.placementStep = 2;
  placement.pairJustPlaced = true;
  // A leftover step 2 is reset to 1 so the first circle is placed first. All zones are disabled
  // while placing, and the pointer goes to x 148, the middle of the photo's left half, at pupil
  // 1's height.
  const auto fx = machine().diameter_entered(20.0f);
  EXPECT_EQ(limits.markRadius, 40.0f);
  EXPECT_EQ(placement.placementMode, 5);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_TRUE(placement.placementArmed);
  EXPECT_FALSE(placement.pairJustPlaced);
  expect_zones(fx, false, false, false);
  EXPECT_EQ(fx.pointer, (Point{148, 240}));
}

// A release that does not count leaves the step at 1 and gives no pointer, so the next release
// simply tries again. After a counted first circle, the pointer goes to its mirror across the
// photo, 592 - x, at the same y.
TEST_F(LimitsMachineTest, ACircleCountsOnlyStrictlyInsideThePhoto) {
  struct Row {
    Point at;
    bool counts;
  };
  // Radius 40: x from 41 to 551, y from 41 to 455.
  const Row rows[] = {{{40, 240}, false}, {{41, 240}, true},  {{551, 240}, true}, {{552, 240}, false},
                      {{300, 40}, false}, {{300, 41}, true},  {{300, 455}, true}, {{300, 456}, false},
                      {{-5, -5}, false},  {{700, 240}, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y);
    machine().diameter_entered(20.0f);
    const auto fx = machine().released(r.at);
    EXPECT_EQ(placement.placementStep, r.counts ? 2 : 1);
    EXPECT_EQ(fx.pointer.has_value(), r.counts);
    if (r.counts) {
      EXPECT_EQ(limits.lens1X, r.at.x);
      EXPECT_EQ(limits.lens1Y, r.at.y);
      EXPECT_EQ(fx.pointer, (Point{592 - r.at.x, r.at.y}));
    }
  }
}

// A circle at 560 would reach 600, past the 592 edge, so it is ignored and the step stays at 2.
// The second counted circle finishes the pair: it disarms, returns the step to 1, marks the pair
// as just placed, ends the drag and enables all three zones.
TEST_F(LimitsMachineTest, TheSecondCircleEndsThePlacement) {
  machine().diameter_entered(20.0f);
  EXPECT_EQ(machine().released({150, 240}).pointer, (Point{442, 240}));
  EXPECT_TRUE(machine().released({560, 240}).pointer == std::nullopt);  // across the edge: ignored
  EXPECT_EQ(placement.placementStep, 2);
  placement.dragLensMarks = true;
  const auto fx = machine().released({440, 250});
  EXPECT_EQ(limits.lens2X, 440);
  EXPECT_EQ(limits.lens2Y, 250);
  EXPECT_FALSE(placement.placementArmed);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_TRUE(placement.pairJustPlaced);
  EXPECT_TRUE(limits.lensMarksPlaced);
  EXPECT_FALSE(placement.dragLensMarks);
  expect_zones(fx, true, true, true);
  EXPECT_FALSE(fx.pointer.has_value());
}

// Pressing the marks zone takes the placed circles up again: the pointer returns to the first
// circle, the zones are disabled and the marks count as unplaced. The first release then only
// repaints the photo from the work surface and keeps the old centres; the next two releases place
// new circles.
TEST_F(LimitsMachineTest, AfterAZonePressTheFirstReleaseOnlyRefreshes) {
  place_circles();
  const auto pressed = machine().zone_diam_pressed();
  EXPECT_EQ(pressed.pointer, (Point{150, 240}));
  expect_zones(pressed, false, false, false);
  EXPECT_TRUE(pressed.drawing.empty());
  EXPECT_EQ(placement.placementMode, 5);
  EXPECT_TRUE(placement.dragLensMarks);
  EXPECT_FALSE(limits.lensMarksPlaced);
  EXPECT_TRUE(placement.placementArmed);

  const auto first = machine().released({100, 100});
  EXPECT_OPS(first.drawing, (std::vector<DrawOp>{draw::show_picture(Surface::Photo, Surface::Work)}));
  EXPECT_EQ(limits.lens1X, 150);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_FALSE(placement.pairJustPlaced);

  machine().released({100, 100});
  machine().released({480, 100});
  EXPECT_EQ(limits.lens1X, 100);
  EXPECT_EQ(limits.lens2X, 480);
  EXPECT_TRUE(limits.lensMarksPlaced);
  EXPECT_FALSE(placement.placementArmed);
}

// Requesting pictures drops any circles (markRadius 0) before the pictures arrive. On arrival the
// side is 25 / 0.25 = 100, markRadius -1 flags pictures, and the saved square goes back to (0, 0).
// The draws restore the clean face into the work surface and show it on the photo. They then copy
// the 100-pixel square at (0, 0) of the photo into the background surface.
TEST_F(LimitsMachineTest, BornadexSideArmsThePicturesOnTheCleanFace) {
  limits.markRadius = 40.0f;
  placement.pairJustPlaced = true;
  machine().lens_pictures_requested();
  EXPECT_EQ(limits.markRadius, 0.0f);
  EXPECT_FALSE(placement.pairJustPlaced);

  placement.backgroundX = 17;
  const auto fx = machine().lens_pictures_received(25.0);
  EXPECT_EQ(limits.lensPictureSide, 100.0f);
  EXPECT_EQ(limits.markRadius, -1.0f);
  EXPECT_EQ(placement.placementMode, 4);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_TRUE(placement.placementArmed);
  EXPECT_EQ(placement.backgroundX, 0);
  EXPECT_EQ(placement.backgroundY, 0);
  EXPECT_OPS(fx.drawing, (std::vector<DrawOp>{
                             draw::show_picture(Surface::Work, Surface::CleanFace),
                             draw::show_picture(Surface::Photo, Surface::Work),
                             draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 0, 0, 100, 100),
                         }));
  expect_zones(fx, false, false, false);
  EXPECT_EQ(fx.pointer, (Point{148, 240}));
}

TEST_F(LimitsMachineTest, BornadexSideOf45AndAHalfMillimetres) {
  // The side is not truncated, so its half, 91, puts the first corner at 200 - 91 = 109.
  machine().lens_pictures_received(45.5);
  EXPECT_EQ(limits.lensPictureSide, 182.0f);
  EXPECT_EQ(machine().released({200, 240}).pointer, (Point{387, 149}));  // (592 + 182) / 2, 240 - 91
  EXPECT_EQ(limits.lens1X, 109);
}

// A side that is negative, infinite or NaN is refused outright: markRadius stays 0, and nothing is
// armed, drawn or pointed at.
TEST_F(LimitsMachineTest, ASideThatIsNegativeOrNotFiniteChangesNothing) {
  for (double side : {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(side);
    const auto fx = machine().lens_pictures_received(side);
    EXPECT_EQ(limits.markRadius, 0.0f);
    EXPECT_FALSE(placement.placementArmed);
    EXPECT_TRUE(fx.drawing.empty());
    EXPECT_FALSE(fx.pointer.has_value());
  }
}

// A picture counts only when its corner and far side lie strictly inside 592 by 496, so touching
// an edge, as 446 + 50 = 496 does, is refused and the step does not advance. After the first
// picture the pointer goes to x (592 + 100) / 2 = 346, at the first corner's y.
TEST_F(LimitsMachineTest, PicturesArePlacedByTheirCorners) {
  machine().lens_pictures_received(25.0);                            // side 100
  EXPECT_FALSE(machine().released({50, 240}).pointer.has_value());   // 50 - 50 is on the edge
  EXPECT_FALSE(machine().released({542, 240}).pointer.has_value());  // 542 + 50 is on the edge
  const auto first = machine().released({200, 240});
  EXPECT_EQ(limits.lens1X, 150);
  EXPECT_EQ(limits.lens1Y, 190);
  EXPECT_EQ(first.pointer, (Point{346, 190}));
  EXPECT_EQ(placement.placementStep, 2);
  EXPECT_FALSE(machine().released({300, 446}).pointer.has_value());
  EXPECT_EQ(placement.placementStep, 2);
  const auto second = machine().released({400, 245});
  EXPECT_EQ(limits.lens2X, 350);
  EXPECT_EQ(limits.lens2Y, 195);
  EXPECT_FALSE(placement.placementArmed);
  EXPECT_TRUE(placement.pairJustPlaced);
  EXPECT_TRUE(limits.lensMarksPlaced);
  expect_zones(second, true, true, true);
}

// Taking the pictures up again copies from the saved square at (340, 180) instead of resetting it,
// and the pointer goes to the first picture's corner.
TEST_F(LimitsMachineTest, PicturesTakenUpAgainStartFromTheLastSavedSquare) {
  place_pictures();
  placement.backgroundX = 340;
  placement.backgroundY = 180;
  const auto fx = machine().zone_diam_pressed();
  EXPECT_EQ(placement.placementMode, 4);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_EQ(fx.pointer, (Point{150, 190}));
  EXPECT_OPS(fx.drawing, (std::vector<DrawOp>{
                             draw::show_picture(Surface::Work, Surface::CleanFace),
                             draw::show_picture(Surface::Photo, Surface::Work),
                             draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 340, 180, 100, 100),
                         }));
}

// Nothing is placed in the default state, so each zone press does nothing: no pointer, zones
// untouched, mode 2 kept and placement unarmed. Each press runs on a fresh machine through a
// member-function pointer.
TEST_F(LimitsMachineTest, ZonePressesActOnlyOnPlacedElements) {
  placement.placementMode = 2;
  for (auto press : {&rudevi::LimitsMachine::zone_temp_pressed, &rudevi::LimitsMachine::zone_height_pressed,
                     &rudevi::LimitsMachine::zone_diam_pressed}) {
    auto m = machine();
    const auto fx = (m.*press)();
    EXPECT_FALSE(fx.pointer.has_value());
    expect_zones(fx, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(placement.placementMode, 2);
    EXPECT_FALSE(placement.placementArmed);
  }
}

TEST_F(LimitsMachineTest, ZonePressesTakeTheLinesUpAgain) {
  // A negative width crosses the lines: half(-7) is -3, so the left line is at 100 + 3 = 103 and
  // the right line at 100 - 3 = 97.
  machine().temporal_nasal_entered(-1.75f, 2.0f);  // -7 pixels: crossed lines 103 and 97
  machine().released({100, 0});
  machine().height_entered(28.0f);
  machine().released({0, 250});

  // Taking the temporal lines up points at their middle at pupil 1's height. Taking the height
  // lines up points at x 295 and at the middle of the height pair.
  const auto temp = machine().zone_temp_pressed();
  EXPECT_EQ(temp.pointer, (Point{100, 240}));  // 103 + half(97 - 103)
  expect_zones(temp, false, false, false);
  EXPECT_EQ(placement.placementMode, 1);
  EXPECT_TRUE(placement.dragTemporal);
  EXPECT_FALSE(limits.temporalPlaced);
  EXPECT_TRUE(placement.placementArmed);

  const auto height = machine().zone_height_pressed();
  EXPECT_EQ(height.pointer, (Point{295, 194 + 56}));
  EXPECT_EQ(placement.placementMode, 2);
  EXPECT_TRUE(placement.dragHeight);
  EXPECT_FALSE(limits.heightPlaced);
}

// The reply's five numbers replace the kept values, and the pixels come from slots two, four and
// five, with 10 taken off the fifth. All six line positions go to 0, while temporalMm is left
// alone. Placement starts at step 1, with the pointer at x 295 and y 240 + 56 = 296.
TEST_F(LimitsMachineTest, MadeToMeasureAnswerSetsTheWidthsAndResetsTheLines) {
  limits.temporalLeftX = 10;
  limits.temporalRightX = 20;
  limits.nasalLeftX = 30;
  limits.nasalRightX = 40;
  limits.heightTopY = 50;
  limits.heightBottomY = 60;
  limits.temporalMm = 55;
  const auto fx = machine().made_to_measure_answered("62,28,0,18,70");
  EXPECT_EQ(call.madeToMeasureValues, (std::array<float, 5>{62, 28, 0, 18, 70}));
  EXPECT_EQ(limits.heightPx, 112);
  EXPECT_EQ(limits.nasalPx, 72);
  EXPECT_EQ(limits.temporalPx, 240);  // (70 - 10) / 0.25
  for (int v : {limits.temporalLeftX, limits.temporalRightX, limits.nasalLeftX, limits.nasalRightX, limits.heightTopY,
                limits.heightBottomY}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(limits.temporalMm, 55);
  EXPECT_EQ(placement.placementMode, 6);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_TRUE(placement.placementArmed);
  EXPECT_FALSE(placement.madeToMeasureFirstRun);
  EXPECT_EQ(fx.pointer, (Point{295, 296}));

  // The first release places both vertical pairs around x 300 and moves to step 2. It keeps
  // placement armed, leaves the zones unchanged and leaves the temporal lines unplaced until the
  // height pair follows.
  const auto first = machine().released({300, 100});
  EXPECT_EQ(limits.temporalLeftX, 180);
  EXPECT_EQ(limits.temporalRightX, 420);
  EXPECT_EQ(limits.nasalLeftX, 264);
  EXPECT_EQ(limits.nasalRightX, 336);
  EXPECT_EQ(placement.placementStep, 2);
  EXPECT_TRUE(placement.placementArmed);
  expect_zones(first, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(limits.temporalPlaced);

  // The second release places the height pair around y 250 and finishes: placement is disarmed,
  // the step is back at 1 and both line sets are flagged placed. The marks zone is untouched
  // because there are no marks.
  const auto second = machine().released({300, 250});
  EXPECT_EQ(limits.heightTopY, 194);
  EXPECT_EQ(limits.heightBottomY, 306);
  EXPECT_FALSE(placement.placementArmed);
  EXPECT_EQ(placement.placementStep, 1);
  EXPECT_TRUE(limits.temporalPlaced);
  EXPECT_TRUE(limits.heightPlaced);
  expect_zones(second, true, true, std::nullopt);
}

// With every width zero there is nothing to place, so only the mode changes. The step, the lines
// and the pixel widths keep their old values, and nothing is armed.
TEST_F(LimitsMachineTest, MadeToMeasureZerosChangeOnlyTheMode) {
  limits.temporalLeftX = 10;
  limits.heightTopY = 50;
  limits.temporalPx = 33;
  placement.placementStep = 2;
  machine().made_to_measure_answered("0,0,0,0,0");
  EXPECT_EQ(placement.placementMode, 6);
  EXPECT_EQ(placement.placementStep, 2);
  EXPECT_FALSE(placement.placementArmed);
  EXPECT_EQ(limits.temporalLeftX, 10);
  EXPECT_EQ(limits.heightTopY, 50);
  EXPECT_EQ(limits.temporalPx, 33);
}

TEST_F(LimitsMachineTest, AnUnreadableReplyAppliesTheValuesKept) {
  // Empty, non-numeric, short or otherwise rejected replies keep the host's values and apply them:
  // temporal (70 - 10) / 0.25 = 240, height 112, nasal 72.
  for (const char* reply : {"", "x", "new", "1,2,3,4", "1,2,3,4,123456789012345678901"}) {
    SCOPED_TRACE(reply);
    call.madeToMeasureValues = {1, 28, 3, 18, 70};  // the host's
    // limits is cleared each round, so the widths checked come from this reply alone.
    limits = {};
    machine().made_to_measure_answered(reply);
    EXPECT_EQ(call.madeToMeasureValues, (std::array<float, 5>{1, 28, 3, 18, 70}));
    EXPECT_EQ(limits.temporalPx, 240);
    EXPECT_EQ(limits.heightPx, 112);
    EXPECT_EQ(limits.nasalPx, 72);
  }
}

// Placement starts at the first step whose width is non-zero: height alone starts at step 2 and
// nasal alone at step 3, and in both cases one release finishes. A nasal-only run leaves the
// temporal lines at 0 and sets only the marks zone. A run ending with the height pair sets all
// three zones, with the marks zone enabled because markRadius is 40.
TEST_F(LimitsMachineTest, MadeToMeasureStartsAtTheFirstWidthGiven) {
  struct Row {
    const char* reply;
    int step;
    Point release;
  };
  const Row rows[] = {{"0,28,0,0,0", 2, {300, 250}}, {"0,0,0,18,0", 3, {300, 250}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reply);
    limits = {};
    placement = {};
    limits.markRadius = 40.0f;
    machine().made_to_measure_answered(r.reply);
    EXPECT_EQ(placement.placementStep, r.step);
    EXPECT_TRUE(placement.placementArmed);
    const auto fx = machine().released(r.release);
    EXPECT_FALSE(placement.placementArmed);
    EXPECT_EQ(placement.placementStep, 1);
    if (r.step == 2) {
      EXPECT_EQ(limits.heightTopY, 194);
      EXPECT_EQ(limits.heightBottomY, 306);
      expect_zones(fx, true, true, true);
    } else {
      EXPECT_EQ(limits.nasalLeftX, 264);
      EXPECT_EQ(limits.nasalRightX, 336);
      EXPECT_EQ(limits.temporalLeftX, 0);
      expect_zones(fx, std::nullopt, std::nullopt, true);
    }
  }
}

TEST_F(LimitsMachineTest, ATemporalValueBelow10CrossesTheLinesUntilTheDialogIsLeft) {
  // A fifth value of 6 gives (6 - 10) / 0.25 = -16 pixels, so the temporal lines are placed
  // crossed at 308 and 292.
  machine().made_to_measure_answered("0,28,0,0,6");
  EXPECT_EQ(limits.temporalPx, -16);
  machine().released({300, 0});
  machine().released({0, 250});
  EXPECT_EQ(limits.temporalLeftX, 308);
  EXPECT_EQ(limits.temporalRightX, 292);
  placement.pairJustPlaced = true;
  limits.heightTopY = 400;
  limits.heightBottomY = 100;
  limits.nasalLeftX = 5;
  limits.nasalRightX = 3;
  placement.placementArmed = true;
  // Leaving the dialog puts each pair back in order, smaller coordinate first, and clears
  // pairJustPlaced.
  machine().leave();
  EXPECT_EQ(limits.temporalLeftX, 292);
  EXPECT_EQ(limits.temporalRightX, 308);
  EXPECT_EQ(limits.heightTopY, 100);
  EXPECT_EQ(limits.heightBottomY, 400);
  EXPECT_EQ(limits.nasalLeftX, 3);
  EXPECT_EQ(limits.nasalRightX, 5);
  EXPECT_FALSE(placement.pairJustPlaced);
  EXPECT_TRUE(placement.placementArmed);  // armed for the next opening
}

// Showing redraws the stored lines across the full width or height of the photo, in this order:
// height top and bottom, temporal right and left, nasal left and right. A mode already chosen is
// kept.
TEST_F(LimitsMachineTest, ShowingDrawsTheStoredLinesOnThePhoto) {
  limits.heightTopY = 194;
  limits.heightBottomY = 306;
  limits.temporalLeftX = 180;
  limits.temporalRightX = 420;
  limits.nasalLeftX = 264;
  limits.nasalRightX = 336;
  placement.placementMode = 5;
  const auto shown = machine().shown();
  EXPECT_EQ(placement.placementMode, 5);
  EXPECT_OPS(shown.drawing, (std::vector<DrawOp>{
                                draw::line(Surface::Photo, 0, 194, 592, 194),
                                draw::line(Surface::Photo, 0, 306, 592, 306),
                                draw::line(Surface::Photo, 420, 0, 420, 496),
                                draw::line(Surface::Photo, 180, 0, 180, 496),
                                draw::line(Surface::Photo, 264, 0, 264, 496),
                                draw::line(Surface::Photo, 336, 0, 336, 496),
                            }));
}

// In chain-shop mode, creation reports zephalonVisible and both showings hide the keypad buttons.
// The made-to-measure run happens only once, since the first showing sets autoRunDone.
TEST_F(LimitsMachineTest, ChainShopRunsTheMadeToMeasureProgramOnTheFirstShowingOnly) {
  call.chainShopMode = true;
  EXPECT_TRUE(machine().created().zephalonVisible);
  const auto first = machine().shown();
  EXPECT_TRUE(first.hideKeypadButtons);
  EXPECT_TRUE(first.runMadeToMeasure);
  EXPECT_TRUE(placement.autoRunDone);
  const auto second = machine().shown();
  EXPECT_TRUE(second.hideKeypadButtons);
  EXPECT_FALSE(second.runMadeToMeasure);
}

// Creation enables the marks zone for circles (markRadius 40) or pictures (-1) but not at 0, and
// only -1 asks for the pictures to be loaded. When they cannot be read, markRadius drops to 0 and
// the zone is disabled again.
TEST_F(LimitsMachineTest, CreationEnablesTheMarksZoneWhenThereAreMarks) {
  auto created = machine().created();
  EXPECT_FALSE(created.zephalonVisible);
  EXPECT_TRUE(created.zoneTempEnabled);
  EXPECT_TRUE(created.zoneHeightEnabled);
  EXPECT_FALSE(created.zoneDiamEnabled);
  EXPECT_FALSE(machine().needs_lens_pictures());

  limits.markRadius = 40.0f;
  EXPECT_TRUE(machine().created().zoneDiamEnabled);
  EXPECT_FALSE(machine().needs_lens_pictures());

  limits.markRadius = -1.0f;
  EXPECT_TRUE(machine().needs_lens_pictures());
  EXPECT_TRUE(machine().created().zoneDiamEnabled);
  machine().lens_pictures_unreadable();  // no half-loaded pictures: no marks
  EXPECT_EQ(limits.markRadius, 0.0f);
  EXPECT_FALSE(machine().created().zoneDiamEnabled);
}

// Pupils and releases at the int bounds saturate to plus or minus kCoordinateLimit instead of
// wrapping. Widths at a tiny scale cap at twice the photo: 1184 across and 992 down. A radius at
// the limit fits nowhere, so the release is ignored. In the reply, 1e39 is past float range, yet
// it still caps at 1184.
TEST_F(LimitsMachineTest, ExtremeValuesSaturateInsteadOfOverflowing) {
  call.pupil1X = INT_MAX;
  call.pupil2X = INT_MAX;
  call.pupil1Y = INT_MIN;
  call.mmPerPixel = 2e-8f;
  const auto fx = machine().temporal_nasal_entered(9999.99f, 9999.99f);
  EXPECT_EQ(limits.temporalPx, 1184);
  EXPECT_EQ(limits.nasalPx, 1184);
  ASSERT_TRUE(fx.pointer.has_value());
  EXPECT_EQ(fx.pointer->x, rudevi::kCoordinateLimit);
  EXPECT_EQ(fx.pointer->y, -rudevi::kCoordinateLimit);
  machine().released({INT_MIN, 0});
  EXPECT_EQ(limits.temporalLeftX, -rudevi::kCoordinateLimit);
  EXPECT_EQ(machine().diameter_entered(20.0f).pointer, (Point{148, -rudevi::kCoordinateLimit}));
  machine().height_entered(9999.99f);
  EXPECT_EQ(limits.heightPx, 992);
  machine().diameter_entered(9999.99f);
  EXPECT_EQ(limits.markRadius, static_cast<float>(rudevi::kCoordinateLimit));
  EXPECT_FALSE(machine().released({300, 200}).pointer.has_value());
  machine().made_to_measure_answered("1,1e30,1,-1e30,1e39");
  EXPECT_EQ(limits.heightPx, 992);
  EXPECT_EQ(limits.nasalPx, -1184);
  EXPECT_EQ(limits.temporalPx, 1184);
}

}  // namespace
