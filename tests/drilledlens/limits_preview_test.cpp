/*
 * Checks how pointer moves over the photo and its zones become lists of DrawOps for the
 * technical-limits previews. plan_photo_move takes the stored TechnicalLimits, the armed placement
 * mode and step, and the pointer. It returns the ops plus a flag that disables the diameter zone.
 * Line and circle previews refill the work surface from the clean face, draw on it, then show it
 * on the photo. Moving a lens picture instead swaps squares through the Background surface, and
 * the LimitsPlacement passed by reference keeps that square's corner between calls. The
 * plan_zone_*_move functions return bare op lists, compared with EXPECT_OPS.
 */
#include "drilledlens/limits_preview.h"

#include <gtest/gtest.h>

#include "draw_ops_expect.h"
#include "drilledlens/limits_pixels.h"

namespace {

using rudevi::DrawOp;
using rudevi::LimitsPlacement;
using rudevi::Point;
using rudevi::Surface;
using rudevi::TechnicalLimits;
using Ops = std::vector<DrawOp>;
namespace draw = rudevi::draw;

// Line previews start with kFreshWork, which wipes earlier lines by copying the clean face onto
// the work surface. They end with kShowWork, which puts the finished work surface onto the photo.
const DrawOp kFreshWork = draw::show_picture(Surface::Work, Surface::CleanFace);
const DrawOp kShowWork = draw::show_picture(Surface::Photo, Surface::Work);

// Vertical and horizontal lines span the whole 592 x 496 work surface, the photo size most of
// these tests assume.
DrawOp v(int x) { return draw::line(Surface::Work, x, 0, x, 496); }
DrawOp h(int y) { return draw::line(Surface::Work, 0, y, 592, y); }

// A circle mark of radius r at (cx, cy): the circle, then rings of 10 and 5.
Ops circle(int cx, int cy, int r) {
  // The inner rings keep radii 10 and 5 whatever r is; for r 40 at (100, 200) the boxes are
  // (60,160)-(140,240), (90,190)-(110,210) and (95,195)-(105,205).
  return {draw::ellipse(Surface::Work, cx - r, cy - r, cx + r, cy + r),
          draw::ellipse(Surface::Work, cx - 10, cy - 10, cx + 10, cy + 10),
          draw::ellipse(Surface::Work, cx - 5, cy - 5, cx + 5, cy + 5)};
}

// Expected groups are appended in the order given, so a test can state the lines, each circle and
// the closing show as separate pieces.
Ops join(std::initializer_list<Ops> parts) {
  Ops out;
  for (const Ops& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Only mode, step and the armed flag are set; every other field, such as backgroundX, keeps its
// default.
LimitsPlacement armed(int mode, int step = 1) {
  LimitsPlacement p;
  p.placementMode = mode;
  p.placementStep = step;
  p.placementArmed = true;
  return p;
}

// An unarmed placement gives no ops, even with a stored temporal width, and leaves the diameter
// zone enabled.
TEST(LimitsPreview, NothingIsDrawnWhileNoPlacementIsArmed) {
  TechnicalLimits l;
  l.temporalPx = 7;
  LimitsPlacement p = armed(1);
  p.placementArmed = false;
  const auto plan = rudevi::plan_photo_move(l, p, {300, 50});
  EXPECT_TRUE(plan.ops.empty());
  EXPECT_FALSE(plan.disableZoneDiam);
}

// In mode 1 each width is split about the pointer's x with the half rounded down: 7 gives 300-3
// and 300+3 (297, 303), and 8 gives 296 and 304. The stored height lines and both marks follow.
TEST(LimitsPreview, TemporalAndNasalLinesFollowThePointerOverTheStoredLimits) {
  TechnicalLimits l;
  l.temporalPx = 7;
  l.nasalPx = 8;
  l.heightTopY = 194;
  l.heightBottomY = 306;
  l.markRadius = 40.0f;
  l.lens1X = 100;
  l.lens1Y = 200;
  l.lens2X = 400;
  l.lens2Y = 210;
  LimitsPlacement p = armed(1);
  const auto plan = rudevi::plan_photo_move(l, p, {300, 50});
  EXPECT_TRUE(plan.disableZoneDiam);
  EXPECT_OPS(plan.ops, join({{kFreshWork, v(297), v(303), v(296), v(304), h(194), h(306)},
                             circle(100, 200, 40),
                             circle(400, 210, 40),
                             {kShowWork}}));
}

// Zero widths draw no moving lines. A height top of 0 also skips the stored height lines although
// a bottom is set, so only the framing ops remain.
TEST(LimitsPreview, WidthsOf0DrawNoMovingLines) {
  TechnicalLimits l;
  l.heightBottomY = 306;  // the height lines count from their top line
  LimitsPlacement p = armed(1);
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 50}).ops, (Ops{kFreshWork, kShowWork}));
}

// In mode 2 the height lines move with the pointer's y. The stored temporal lines are redrawn, and
// the nasal lines are not because their left line is 0. A negative mark radius gives lens pictures
// instead of circles, with the side 100.9 truncated to 100.
TEST(LimitsPreview, HeightLinesFollowThePointerOverTheStoredLinesAndPictures) {
  TechnicalLimits l;
  l.temporalLeftX = 180;
  l.temporalRightX = 420;
  l.nasalRightX = 336;  // the nasal lines count from their left line
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.9f;
  l.lens1X = 150;
  l.lens1Y = 190;
  l.lens2X = 350;
  l.lens2Y = 195;
  LimitsPlacement p = armed(2);
  // Without a height both lines fall on the pointer.
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {10, 250}).ops,
             (Ops{kFreshWork, h(250), h(250), v(180), v(420),
                  draw::stretch_lens(Surface::Work, Surface::LensRight, 150, 190, 100),
                  draw::stretch_lens(Surface::Work, Surface::LensLeft, 350, 195, 100), kShowWork}));
  // Half of 112 is 56, so y 250 gives lines at 194 and 306.
  l.heightPx = 112;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {10, 250}).ops,
             (Ops{kFreshWork, h(194), h(306), v(180), v(420),
                  draw::stretch_lens(Surface::Work, Surface::LensRight, 150, 190, 100),
                  draw::stretch_lens(Surface::Work, Surface::LensLeft, 350, 195, 100), kShowWork}));
}

// The whole 257 x 257 source picture is scaled to the requested side.
TEST(LimitsPreview, LensPicturesAreStretchedFromTheWholeControlArea) {
  const DrawOp op = draw::stretch_lens(Surface::Work, Surface::LensRight, 150, 190, 100);
  EXPECT_EQ(op.fromX, 0);
  EXPECT_EQ(op.fromY, 0);
  EXPECT_EQ(op.fromWidth, 257);
  EXPECT_EQ(op.fromHeight, 257);
  EXPECT_EQ(op.width, 100);
  EXPECT_EQ(op.height, 100);
}

// In mode 5 the circle's centre is clamped to at least r + 1 and at most 591 - r or 495 - r. For r
// 300 at (100, 250) the lower bound 301 and the upper 291 clash, and the upper one is applied
// last, so x becomes 291 and y becomes 195.
TEST(LimitsPreview, CirclesAreKeptInsideThePhoto) {
  struct Row {
    const char* name;
    float radius;
    Point pointer;
    Point centre;
  };
  const Row rows[] = {
      {"inside", 40.0f, {300, 200}, {300, 200}},
      {"left edge", 40.0f, {20, 100}, {41, 100}},
      {"top edge", 40.0f, {300, 3}, {300, 41}},
      {"right and bottom edges", 40.0f, {580, 480}, {551, 455}},
      {"too large: right and bottom clamps win", 300.0f, {100, 250}, {291, 195}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TechnicalLimits l;
    l.markRadius = r.radius;
    LimitsPlacement p = armed(5);
    // The expected circle uses the truncated integer radius.
    const int rad = static_cast<int>(r.radius);
    EXPECT_OPS(rudevi::plan_photo_move(l, p, r.pointer).ops,
               join({{kFreshWork}, circle(r.centre.x, r.centre.y, rad), {kShowWork}}));
  }
}

// At step 2 the circle under the pointer comes first, then the stored first mark at lens1.
TEST(LimitsPreview, TheSecondCircleIsPreviewedBesideTheFirst) {
  TechnicalLimits l;
  l.markRadius = 40.0f;
  l.lens1X = 150;
  l.lens1Y = 240;
  LimitsPlacement p = armed(5, 2);
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {440, 240}).ops,
             join({{kFreshWork}, circle(440, 240, 40), circle(150, 240, 40), {kShowWork}}));
}

// A pointer on or past any photo edge gives no ops but still disables the diameter zone.
// backgroundX staying 0 shows that no square was saved.
TEST(LimitsPreview, MarksAreNotPreviewedOnThePhotosEdge) {
  TechnicalLimits l;
  l.markRadius = 40.0f;
  l.lensPictureSide = 100.0f;
  for (int mode : {4, 5}) {
    for (Point at : {Point{0, 100}, Point{100, 0}, Point{592, 100}, Point{100, 496}, Point{-3, 100}}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " at " << at.x << "," << at.y);
      LimitsPlacement p = armed(mode);
      const auto plan = rudevi::plan_photo_move(l, p, at);
      EXPECT_TRUE(plan.ops.empty());
      EXPECT_TRUE(plan.disableZoneDiam);
      EXPECT_EQ(p.backgroundX, 0);
    }
  }
}

// Reading copy_rect with its destination first, the first op restores the photo square at the last
// corner (initially 0,0) from Background. The second saves the square under the new corner, then
// the picture is drawn and the photo refreshed. The centre is clamped to 591 - 50 and 495 - 50.
TEST(LimitsPreview, TheMovingPictureRestoresTheSquareUnderItsLastPlace) {
  TechnicalLimits l;
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.0f;
  LimitsPlacement p = armed(4);
  // (580, 480) is clamped to (541, 445): the corner is (491, 395).
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {580, 480}).ops,
      (Ops{draw::copy_rect(Surface::Photo, 0, 0, Surface::Background, 0, 0, 100, 100),
           draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 491, 395, 100, 100),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, 491, 395, 100), draw::refresh(Surface::Photo)}));
  // The saved corner is what the next move restores.
  EXPECT_EQ(p.backgroundX, 491);
  EXPECT_EQ(p.backgroundY, 395);
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {200, 240}).ops,
      (Ops{draw::copy_rect(Surface::Photo, 491, 395, Surface::Background, 0, 0, 100, 100),
           draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 150, 190, 100, 100),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, 150, 190, 100), draw::refresh(Surface::Photo)}));
}

// The restore uses the preset corner 150,190, and the save uses the new corner 350,195. Both
// pictures are redrawn, the stored right one first.
TEST(LimitsPreview, TheSecondPictureMovesBesideTheFirst) {
  TechnicalLimits l;
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.0f;
  l.lens1X = 150;
  l.lens1Y = 190;
  LimitsPlacement p = armed(4, 2);
  p.backgroundX = 150;
  p.backgroundY = 190;
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {400, 245}).ops,
      (Ops{draw::copy_rect(Surface::Photo, 150, 190, Surface::Background, 0, 0, 100, 100),
           draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 350, 195, 100, 100),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, 150, 190, 100),
           draw::stretch_lens(Surface::Photo, Surface::LensLeft, 350, 195, 100), draw::refresh(Surface::Photo)}));
}

// The saved square lands at offset 109,205 in Background, so it is also clipped to Background's
// 592 x 496: 592 - 109 = 483 and 496 - 205 = 291.
TEST(LimitsPreview, APictureLargerThanThePhotoIsClippedToBothPictures) {
  TechnicalLimits l;
  l.markRadius = -1.0f;
  l.lensPictureSide = 700.0f;
  LimitsPlacement p = armed(4);
  // Half-size 350: (300, 200) is clamped to (241, 145), the corner is
  // (-109, -205); of the 700x700 square only 483x291 lies on the photo.
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {300, 200}).ops,
      (Ops{draw::copy_rect(Surface::Photo, 0, 0, Surface::Background, 0, 0, 592, 496),
           draw::copy_rect(Surface::Background, 109, 205, Surface::Photo, 0, 0, 483, 291),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, -109, -205, 700), draw::refresh(Surface::Photo)}));
  // The same pixels go back where they came from.
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {300, 200}).ops,
      (Ops{draw::copy_rect(Surface::Photo, 0, 0, Surface::Background, 109, 205, 483, 291),
           draw::copy_rect(Surface::Background, 109, 205, Surface::Photo, 0, 0, 483, 291),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, -109, -205, 700), draw::refresh(Surface::Photo)}));
}

// Centres still clamp against 592 x 496, but copies are cut to the 400 x 300 photo. The off-photo
// corner 491,395 gets no save, and on the next move no restore; the square at 320,210 is saved as
// 80 x 90.
TEST(LimitsPreview, CopiesAreClippedToASmallerPhoto) {
  TechnicalLimits l;
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.0f;
  LimitsPlacement p = armed(4);
  rudevi::PictureSizes sizes;
  sizes.photoWidth = 400;
  sizes.photoHeight = 300;
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {580, 480}, sizes).ops,
      (Ops{draw::copy_rect(Surface::Photo, 0, 0, Surface::Background, 0, 0, 100, 100),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, 491, 395, 100), draw::refresh(Surface::Photo)}));
  EXPECT_OPS(
      rudevi::plan_photo_move(l, p, {370, 260}, sizes).ops,
      (Ops{draw::copy_rect(Surface::Background, 0, 0, Surface::Photo, 320, 210, 80, 90),
           draw::stretch_lens(Surface::Photo, Surface::LensRight, 320, 210, 100), draw::refresh(Surface::Photo)}));
}

// Mode 6 steps: step 1 moves the nasal (72, giving 264/336) and temporal (240, giving 180/420)
// lines about x 300. Stored height and nasal lines are added only once their first line is
// non-zero.
TEST(LimitsPreview, MadeToMeasureStepsPreviewTheirLines) {
  TechnicalLimits l;
  l.nasalPx = 72;
  l.temporalPx = 240;
  l.heightPx = 112;
  LimitsPlacement p = armed(6, 1);
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 100}).ops,
             (Ops{kFreshWork, v(264), v(336), v(180), v(420), kShowWork}));
  l.heightTopY = 50;
  l.heightBottomY = 60;
  l.nasalLeftX = 20;
  l.nasalRightX = 30;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 100}).ops,
             (Ops{kFreshWork, v(264), v(336), v(180), v(420), h(50), h(60), v(20), v(30), kShowWork}));

  // Step 2 moves the height lines about y 250 (194/306) over the stored temporal and nasal lines.
  p.placementStep = 2;
  l.temporalLeftX = 180;
  l.temporalRightX = 420;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {0, 250}).ops,
             (Ops{kFreshWork, h(194), h(306), v(180), v(420), v(20), v(30), kShowWork}));
  // Unlike mode 2, a height of 0 here drops the moving height lines entirely.
  l.heightPx = 0;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {0, 250}).ops, (Ops{kFreshWork, v(180), v(420), v(20), v(30), kShowWork}));

  // Step 3 moves the nasal lines again over the stored height and temporal lines.
  p.placementStep = 3;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 250}).ops,
             (Ops{kFreshWork, v(264), v(336), h(50), h(60), v(180), v(420), kShowWork}));
  // Without a nasal width the stored lines go onto the work copy as it is.
  l.nasalPx = 0;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 250}).ops, (Ops{h(50), h(60), v(180), v(420), kShowWork}));
}

// With nothing dragged, each zone move redraws the stored temporal and height lines and both
// circles.
TEST(LimitsPreview, ZonesRedrawTheStoredLimitsOrPreviewWhatTheyTookUp) {
  TechnicalLimits l;
  l.temporalPx = 240;
  l.temporalLeftX = 180;
  l.temporalRightX = 420;
  l.nasalLeftX = 264;  // no nasal width: not redrawn
  l.nasalRightX = 336;
  l.heightPx = 112;
  l.heightTopY = 194;
  l.heightBottomY = 306;
  l.markRadius = 40.0f;
  l.lens1X = 100;
  l.lens1Y = 200;
  l.lens2X = 400;
  l.lens2Y = 200;
  LimitsPlacement p;  // nothing armed: the zones redraw all the same
  const Ops stored =
      join({{kFreshWork, v(180), v(420), h(194), h(306)}, circle(100, 200, 40), circle(400, 200, 40), {kShowWork}});
  EXPECT_OPS(rudevi::plan_zone_temp_move(l, p, {300, 20}), stored);
  EXPECT_OPS(rudevi::plan_zone_height_move(l, p, {20, 300}), stored);
  EXPECT_OPS(rudevi::plan_zone_diam_move(l, p), stored);

  // Dragging the temporal lines centres the stored width 240 on the pointer: x 300 gives 180/420
  // and x 310 gives 190/430.
  p.dragTemporal = true;
  EXPECT_OPS(
      rudevi::plan_zone_temp_move(l, p, {300, 20}),
      join({{kFreshWork, v(180), v(420), h(194), h(306)}, circle(100, 200, 40), circle(400, 200, 40), {kShowWork}}));
  EXPECT_OPS(
      rudevi::plan_zone_temp_move(l, p, {310, 20}),
      join({{kFreshWork, v(190), v(430), h(194), h(306)}, circle(100, 200, 40), circle(400, 200, 40), {kShowWork}}));
  // Dragging the height centres 112 on y 300 (244/356). This redraw also draws the stored nasal
  // lines.
  p.dragHeight = true;
  EXPECT_OPS(rudevi::plan_zone_height_move(l, p, {20, 300}),
             join({{kFreshWork, h(244), h(356), v(180), v(420), v(264), v(336)},
                   circle(100, 200, 40),
                   circle(400, 200, 40),
                   {kShowWork}}));
  // While the lens marks are dragged, the diameter zone draws nothing.
  p.dragLensMarks = true;
  EXPECT_TRUE(rudevi::plan_zone_diam_move(l, p).empty());
}

// With a radius of kCoordinateLimit the left edge cx - r would be 591 - 2 * big. It is held at
// -big instead, while the right and bottom edges stay at 591 and 495.
TEST(LimitsPreview, AHugeCircleSaturatesInsteadOfOverflowing) {
  TechnicalLimits l;
  const int big = rudevi::kCoordinateLimit;
  l.markRadius = static_cast<float>(big);
  LimitsPlacement p = armed(5);
  // Clamped to x 591 - big, y 495 - big.
  const int cx = 591 - big;
  const int cy = 495 - big;
  EXPECT_OPS(rudevi::plan_photo_move(l, p, {300, 200}).ops,
             (Ops{kFreshWork, draw::ellipse(Surface::Work, -big, -big, 591, 495),
                  draw::ellipse(Surface::Work, cx - 10, cy - 10, cx + 10, cy + 10),
                  draw::ellipse(Surface::Work, cx - 5, cy - 5, cx + 5, cy + 5), kShowWork}));
}

}  // namespace
