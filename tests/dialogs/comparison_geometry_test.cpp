/*
 * Tests the geometry of the frame drawn on a photo that is 592 pixels wide and 496 high. A frame
 * is two lenses of width b and height c + d with a bridge gap a between them, placed at x, y, so
 * its box spans a + 2b across and c + d down. clamp_to_photo moves the frame inside the photo, and
 * lens_zones and photo_zones give the two lens rectangles. height_ratio gives c over b. step
 * applies one button code to a geometry and its box and returns nothing when the step is refused,
 * and edits_updated_by says which edit fields a code changes.
 */
#include "dialogs/versalis/comparison_geometry.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/dialogs/comparison_printers.h"

namespace {

using versalis::FrameBox;
using versalis::FrameGeometry;
using versalis::Zone;

// Builds a geometry field by field; d defaults to 0, so most rows show c itself as the height.
FrameGeometry geo(std::int64_t a, std::int64_t x, std::int64_t y, std::int64_t b, std::int64_t c, std::int64_t d = 0) {
  FrameGeometry g;
  g.a = a;
  g.x = x;
  g.y = y;
  g.b = b;
  g.c = c;
  g.d = d;
  return g;
}

TEST(ComparisonGeometry, TheClampPullsTheFrameInsideThePhotoByXAndYOnly) {
  struct Row {
    const char* name;
    FrameGeometry in;
    std::int64_t x, y;
    FrameBox box;
  };
  // Only x and y change, and the box is {x, y, x + a + 2b, y + c + d}. A frame past an edge moves
  // back until its far side meets that edge, but never to a negative coordinate. For example,
  // width 2 at x 591 ends at 593, so x becomes 590; height 1 at y 496 ends at 497, so y becomes
  // 495.
  const Row rows[] = {
      {"inside", geo(20, 100, 150, 80, 40), 100, 150, {100, 150, 280, 190}},
      {"exactly as wide as the photo", geo(0, 0, 10, 296, 40), 0, 10, {0, 10, 592, 50}},
      // 500 + 20 + 2 x 100 = 720: back to 592 - 220.
      {"past the right edge", geo(20, 500, 100, 100, 50), 372, 100, {372, 100, 592, 150}},
      {"past the bottom edge", geo(10, 50, 470, 60, 40), 50, 456, {50, 456, 180, 496}},
      {"past both by one pixel", geo(0, 591, 496, 1, 1), 590, 495, {590, 495, 592, 496}},
      // The shown height is c + d = 70.
      {"the adjusted height counts", geo(10, 50, 440, 60, 100, -30), 50, 426, {50, 426, 180, 496}},
      {"left of the photo", geo(10, -5, -3, 60, 40), 0, 0, {0, 0, 130, 40}},
      // Larger than the photo: kept at 0, overhanging, never at a negative x or y.
      {"wider than the photo", geo(200, 10, 20, 300, 40), 0, 20, {0, 20, 800, 60}},
      {"taller than the photo", geo(10, 20, 5, 60, 500), 20, 0, {20, 0, 150, 500}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The clamp changes g in place, so afterwards g is compared with the input with only x and y
    // replaced.
    FrameGeometry g = r.in;
    const FrameBox box = versalis::clamp_to_photo(g);
    EXPECT_EQ(box, r.box);
    FrameGeometry expected = r.in;
    expected.x = r.x;
    expected.y = r.y;
    EXPECT_EQ(g, expected);
  }
}

TEST(ComparisonGeometry, LensZonesLieEitherSideOfTheBridgeAndAreCutToThePhotoForBackup) {
  struct Row {
    const char* name;
    FrameGeometry g;
    Zone right, left;              // as drawn
    Zone right_photo, left_photo;  // backed up and restored
  };
  // The left lens starts at x and the right lens at x + a + b, both b wide and c + d high.
  // photo_zones cuts each lens to the photo: a right lens at 500 that is 300 wide keeps 92. A lens
  // with no width gives empty zones.
  const Row rows[] = {
      {"inside, height adjusted",
       geo(20, 100, 150, 80, 40, 5),
       {200, 150, 80, 45},
       {100, 150, 80, 45},
       {200, 150, 80, 45},
       {100, 150, 80, 45}},
      {"against the bottom right corner",
       geo(12, 400, 396, 90, 100),
       {502, 396, 90, 100},
       {400, 396, 90, 100},
       {502, 396, 90, 100},
       {400, 396, 90, 100}},
      {"wider than the photo",
       geo(200, 0, 0, 300, 40),
       {500, 0, 300, 40},
       {0, 0, 300, 40},
       {500, 0, 92, 40},
       {0, 0, 300, 40}},
      {"taller than the photo",
       geo(10, 20, 0, 60, 500),
       {90, 0, 60, 500},
       {20, 0, 60, 500},
       {90, 0, 60, 496},
       {20, 0, 60, 496}},
      {"no width", geo(10, 20, 30, 0, 40), {30, 30, 0, 40}, {20, 30, 0, 40}, {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto drawn = versalis::lens_zones(r.g);
    EXPECT_EQ(drawn.right, r.right);
    EXPECT_EQ(drawn.left, r.left);
    const auto saved = versalis::photo_zones(r.g);
    EXPECT_EQ(saved.right, r.right_photo);
    EXPECT_EQ(saved.left, r.left_photo);
  }
}

TEST(ComparisonGeometry, TheRatioIsHeightOverWidthAnd0WithoutWidth) {
  // The ratio is c over b, so 40 / 80 is 0.5. A b of 0 gives 0 instead of a division.
  EXPECT_EQ(versalis::height_ratio(geo(0, 0, 0, 80, 40)), 0.5);
  EXPECT_EQ(versalis::height_ratio(geo(0, 0, 0, 3, 2)), 2.0 / 3.0);
  EXPECT_EQ(versalis::height_ratio(geo(0, 0, 0, 0, 40)), 0.0);
  EXPECT_EQ(versalis::height_ratio(geo(0, 0, 0, 0, 40, 7)), 0.0);
}

// The frame of most rows: 180 x 40 at (100, 150), as the redraw placed it.
const FrameGeometry kMid = geo(20, 100, 150, 80, 40);
// Right edge 100 + 20 + 2 x 80 = 280, bottom edge 150 + 40 = 190.
const FrameBox kMidBox = {100, 150, 280, 190};

// Copies a geometry with one field, chosen by member pointer, set to a new value.
FrameGeometry with(FrameGeometry g, std::int64_t FrameGeometry::*field, std::int64_t value) {
  g.*field = value;
  return g;
}

TEST(ComparisonGeometry, EachButtonStepsOrIsRefusedAtItsLimit) {
  struct Row {
    const char* name;
    FrameGeometry g;
    FrameBox box;
    // The ratio that the size codes use to recompute c from the new b.
    double r;
    // Button code: 1 up, 2 left, 3 right, 4 down, 5 and 6 bridge smaller and larger, 7 and 8
    // height smaller and larger, 9 and 10 size smaller and larger; any other code is refused.
    int code;
    std::optional<FrameGeometry> expected;  // nothing: refused
  };
  using versalis::step;
  // Up and left subtract 1 from g's y or x and are refused once the box's top or left is 1. Right
  // and down take the new x or y from the box's far side and are refused at a right of 609 or a
  // bottom of 507. Bridge codes change a by 2 and x by 1 the other way, keeping a at 1 or more.
  // Height codes change d by 1, never taking the shown height under 10. Size codes change b by 1
  // and x the other way and set c to trunc(b x r), refusing a c of 0.
  const Row rows[] = {
      {"up", kMid, kMidBox, 0.5, 1, with(kMid, &FrameGeometry::y, 149)},
      {"up at top 2", geo(20, 100, 2, 80, 40), {100, 2, 280, 42}, 0.5, 1, geo(20, 100, 1, 80, 40)},
      {"up at top 1", geo(20, 100, 1, 80, 40), {100, 1, 280, 41}, 0.5, 1, std::nullopt},
      {"left", kMid, kMidBox, 0.5, 2, with(kMid, &FrameGeometry::x, 99)},
      {"left at left 1", geo(20, 1, 150, 80, 40), {1, 150, 181, 190}, 0.5, 2, std::nullopt},
      // right + 1 - (a + 2b)
      {"right", kMid, kMidBox, 0.5, 3, with(kMid, &FrameGeometry::x, 101)},
      {"right at right 608", geo(20, 428, 150, 80, 40), {428, 150, 608, 190}, 0.5, 3, geo(20, 429, 150, 80, 40)},
      {"right at right 609", geo(20, 429, 150, 80, 40), {429, 150, 609, 190}, 0.5, 3, std::nullopt},
      // bottom + 1 - (c + d)
      {"down", kMid, kMidBox, 0.5, 4, with(kMid, &FrameGeometry::y, 151)},
      {"down at bottom 507", geo(20, 100, 467, 80, 40), {100, 467, 280, 507}, 0.5, 4, std::nullopt},
      {"bridge smaller", kMid, kMidBox, 0.5, 5, geo(18, 101, 150, 80, 40)},
      {"bridge smaller from 3", geo(3, 100, 150, 80, 40), {100, 150, 263, 190}, 0.5, 5, geo(1, 101, 150, 80, 40)},
      {"bridge smaller at 2", geo(2, 100, 150, 80, 40), {100, 150, 262, 190}, 0.5, 5, std::nullopt},
      {"bridge larger", kMid, kMidBox, 0.5, 6, geo(22, 99, 150, 80, 40)},
      {"bridge larger at left 1", geo(20, 1, 150, 80, 40), {1, 150, 181, 190}, 0.5, 6, std::nullopt},
      {"bridge larger at right 609", geo(20, 429, 150, 80, 40), {429, 150, 609, 190}, 0.5, 6, std::nullopt},
      {"height smaller", kMid, kMidBox, 0.5, 7, with(kMid, &FrameGeometry::d, -1)},
      {"height smaller at 11",
       geo(20, 100, 150, 80, 21, -10),
       {100, 150, 280, 161},
       0.5,
       7,
       geo(20, 100, 150, 80, 21, -11)},
      {"height smaller at 10", geo(20, 100, 150, 80, 10), {100, 150, 280, 160}, 0.5, 7, std::nullopt},
      {"height smaller at 10 adjusted", geo(20, 100, 150, 80, 20, -10), {100, 150, 280, 160}, 0.5, 7, std::nullopt},
      {"height larger", kMid, kMidBox, 0.5, 8, with(kMid, &FrameGeometry::d, 1)},
      {"height larger at bottom 508", geo(20, 100, 468, 80, 40), {100, 468, 280, 508}, 0.5, 8, std::nullopt},
      // trunc(79 x 0.5) = 39
      {"size smaller", kMid, kMidBox, 0.5, 9, geo(20, 101, 150, 79, 39)},
      // 40 / 60: trunc(59 x 0.666..) = 39, trunc(61 x 0.666..) = 40
      {"size smaller at 2/3",
       geo(20, 100, 150, 60, 40),
       {100, 150, 240, 190},
       40.0 / 60.0,
       9,
       geo(20, 101, 150, 59, 39)},
      {"size smaller at c 2", geo(20, 100, 150, 4, 2), {100, 150, 128, 152}, 0.5, 9, geo(20, 101, 150, 3, 1)},
      {"size smaller at c 1", geo(20, 100, 150, 2, 1), {100, 150, 124, 151}, 0.5, 9, std::nullopt},
      {"size larger", kMid, kMidBox, 0.5, 10, geo(20, 99, 150, 81, 40)},
      {"size larger at 2/3",
       geo(20, 100, 150, 60, 40),
       {100, 150, 240, 190},
       40.0 / 60.0,
       10,
       geo(20, 99, 150, 61, 40)},
      {"size larger at x 2", geo(20, 2, 150, 80, 40), {2, 150, 182, 190}, 0.5, 10, geo(20, 1, 150, 81, 40)},
      {"size larger at x 1", geo(20, 1, 150, 80, 40), {1, 150, 181, 190}, 0.5, 10, std::nullopt},
      {"size larger at bottom 508", geo(20, 100, 468, 80, 40), {100, 468, 280, 508}, 0.5, 10, std::nullopt},
      {"size larger at right 610", geo(20, 430, 150, 80, 40), {430, 150, 610, 190}, 0.5, 10, std::nullopt},
      {"code 0", kMid, kMidBox, 0.5, 0, std::nullopt},
      {"code 11", kMid, kMidBox, 0.5, 11, std::nullopt},
      {"code -1", kMid, kMidBox, 0.5, -1, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(step(r.g, r.box, r.r, r.code), r.expected);
  }
}

TEST(ComparisonGeometry, AStepThatWouldLeaveAnUnsoundFrameIsRefused) {
  struct Row {
    const char* name;
    FrameGeometry g;
    FrameBox box;
    double r;
    int code;
    std::optional<FrameGeometry> expected;
  };
  using versalis::step;
  // A step is also refused when its result would be unsound. That covers a shown height past 496,
  // a width a + 2b past 592, a shown height of 0 or a negative b. It also covers an x or y below 0
  // when the box does not match the geometry. Shrinking stays allowed past the width: b 300 to 299
  // at r 0.1 gives c = trunc(29.9) = 29 and x 1.
  const Row rows[] = {
      // Against the bottom edge the clamp moves the top up; at the photo's
      // full height there is no room left.
      {"height larger at 495", geo(20, 100, 0, 80, 495), {100, 0, 280, 495}, 0.5, 8, geo(20, 100, 0, 80, 495, 1)},
      {"height larger at 496", geo(20, 100, 0, 80, 496), {100, 0, 280, 496}, 0.5, 8, std::nullopt},
      {"height larger at 496 adjusted", geo(20, 100, 0, 80, 500, -4), {100, 0, 280, 496}, 0.5, 8, std::nullopt},
      // 101 x 4.9 = 494.9, 102 x 4.9 = 499.8
      {"size larger to 494", geo(20, 100, 0, 100, 490), {100, 0, 320, 490}, 4.9, 10, geo(20, 99, 0, 101, 494)},
      {"size larger to 499", geo(20, 99, 0, 101, 494), {99, 0, 321, 494}, 4.9, 10, std::nullopt},
      // a + 2b = 594 from a frame the clamp did not place.
      {"size larger past the width", geo(0, 5, 0, 296, 40), {5, 0, 597, 40}, 0.1, 10, std::nullopt},
      {"bridge larger past the width", geo(2, 5, 0, 295, 40), {5, 0, 597, 40}, 0.1, 6, std::nullopt},
      // A frame already too wide may still shrink.
      {"size smaller while too wide", geo(200, 0, 0, 300, 40), {0, 0, 800, 40}, 0.1, 9, geo(200, 1, 0, 299, 29)},
      // c = trunc(9 x 0.2) = 1 and d = -1: nothing left to show.
      {"size smaller to height 0", geo(20, 100, 150, 10, 2, -1), {100, 150, 140, 151}, 0.2, 9, std::nullopt},
      {"size smaller to width -1", geo(20, 100, 150, 0, 40), {100, 150, 120, 190}, 0.0, 9, std::nullopt},
      // Boxes that do not match the geometry: x or y would go below 0.
      {"up from a stale top", geo(20, 100, 0, 80, 40), {100, 5, 280, 45}, 0.5, 1, std::nullopt},
      {"left from a stale left", geo(20, 0, 150, 80, 40), {5, 150, 185, 190}, 0.5, 2, std::nullopt},
      {"right from a stale right", kMid, {100, 150, 100, 190}, 0.5, 3, std::nullopt},
      {"down from a stale bottom", kMid, {100, 150, 280, 20}, 0.5, 4, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(step(r.g, r.box, r.r, r.code), r.expected);
  }
}

TEST(ComparisonGeometry, EachStepNamesTheEditsItChanges) {
  using versalis::EditsToUpdate;
  // The fields are bridge, width and height, in that order. Moves change no edits, bridge codes
  // change only the bridge, height codes change only the height, and size codes change width and
  // height because c is recomputed from b.
  const EditsToUpdate none{}, bridge{true, false, false}, height{false, false, true}, size{false, true, true};
  const EditsToUpdate expected[] = {none, none, none, none, none, bridge, bridge, height, height, size, size, none};
  // Codes 0 and 11 lie outside the buttons and, like the moves, name no edits.
  for (int code = 0; code <= 11; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(versalis::edits_updated_by(code), expected[code]);
  }
}

}  // namespace
