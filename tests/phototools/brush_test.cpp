/*
 * Tests the sorelle brush state: a size stepped one at a time between 5 and 99 from 30, and a
 * repeat timer that steps it only on ticks while a button is held. They also cover the boxes of
 * the discs drawn at the pointer, and a zoom-painting state that turns presses, moves and releases
 * into preview and paint boxes. The button's own click adds one step after the timer is released.
 * ZoomPainting gives no boxes until enabled, and disabling it drops a press in progress.
 */
#include "phototools/sorelle/brush.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sorelle::BrushSize;
using sorelle::Point;
using sorelle::Rect;
using sorelle::SizeRepeat;
using sorelle::ZoomPainting;
using Direction = SizeRepeat::Direction;

// Steps from the starting 30 to value. value must lie in 5..99: past the limits the steps change
// nothing and the loop never ends.
BrushSize size_at(int value) {
  BrushSize s;
  while (s.value() < value) s.grow();
  while (s.value() > value) s.shrink();
  return s;
}

TEST(BrushSize, StartsAt30AndShowsItInDecimal) {
  BrushSize s;
  EXPECT_EQ(s.value(), 30);
  EXPECT_EQ(s.text(), "30");
}

TEST(BrushSize, StepsStayBetween5And99) {
  struct Row {
    const char* name;
    int from;
    bool grow;
    int expected;
    bool changed;
  };
  const Row rows[] = {
      {"grow from 30", 30, true, 31, true}, {"grow from 98", 98, true, 99, true},
      {"grow at 99", 99, true, 99, false},  {"shrink from 30", 30, false, 29, true},
      {"shrink from 6", 6, false, 5, true}, {"shrink at 5", 5, false, 5, false},
      {"grow from 5", 5, true, 6, true},    {"shrink from 99", 99, false, 98, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    BrushSize s = size_at(r.from);
    ASSERT_EQ(s.value(), r.from);
    // grow and shrink report whether the size changed; at 99 and at 5 they return false.
    EXPECT_EQ(r.grow ? s.grow() : s.shrink(), r.changed);
    EXPECT_EQ(s.value(), r.expected);
    EXPECT_EQ(s.text(), std::to_string(r.expected));
  }
}

// 30, plus one per tick for ten ticks, plus the click, is 41.
TEST(SizeRepeat, TenTicksAndTheClickGrowFrom30To41) {
  BrushSize s;
  SizeRepeat repeat;
  repeat.press(Direction::Grow);
  EXPECT_TRUE(repeat.running());
  EXPECT_EQ(s.value(), 30);  // the press itself changes nothing
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(repeat.tick(s));
  repeat.release();
  s.grow();  // the button's click
  EXPECT_EQ(s.value(), 41);
}

TEST(SizeRepeat, HoldingShrinkStopsAt5) {
  BrushSize s = size_at(8);
  SizeRepeat repeat;
  repeat.press(Direction::Shrink);
  // From 8, three ticks reach 5 and the other three change nothing; the click after the release
  // stays at 5 too.
  for (int i = 0; i < 6; ++i) repeat.tick(s);
  EXPECT_EQ(s.value(), 5);
  repeat.release();
  s.shrink();
  EXPECT_EQ(s.value(), 5);
}

TEST(SizeRepeat, AShortClickChangesTheSizeByOne) {
  BrushSize s;
  SizeRepeat repeat;
  repeat.press(Direction::Shrink);
  repeat.release();
  s.shrink();
  EXPECT_EQ(s.value(), 29);
}

TEST(SizeRepeat, ATickQueuedBeforeTheReleaseDoesNothingAfterIt) {
  BrushSize s;
  SizeRepeat repeat;
  repeat.press(Direction::Grow);
  repeat.tick(s);
  repeat.release();
  EXPECT_FALSE(repeat.running());
  EXPECT_FALSE(repeat.tick(s));
  EXPECT_EQ(s.value(), 31);
}

TEST(SizeRepeat, TheDirectionFollowsTheLastPressedButton) {
  BrushSize s;
  SizeRepeat repeat;
  repeat.press(Direction::Grow);
  repeat.tick(s);
  repeat.release();
  repeat.press(Direction::Shrink);
  EXPECT_EQ(repeat.direction(), Direction::Shrink);
  repeat.tick(s);
  repeat.tick(s);
  EXPECT_EQ(s.value(), 29);
  // The tick preview is drawn around (250, 250), and the repeat interval is 100 ms.
  EXPECT_EQ(SizeRepeat::kPreviewCentre, (Point{250, 250}));
  EXPECT_EQ(SizeRepeat::kIntervalMs, 100u);
}

// Boxes as GDI takes them: left, top, right, bottom with the right and
// bottom edges excluded.
struct Corners {
  int left, top, right, bottom;
};
// Rect holds left, top, width and height; right() and bottom() give the excluded far edges.
Corners corners(const Rect& r) { return {r.left, r.top, r.right(), r.bottom()}; }

// disc_box spans centre ± size on both axes. Size 30 at (100, 100) gives 70 to 130, a box 60 wide,
// and the box may run past the picture.
TEST(DiscBoxes, PreviewAndPaintedDiscsAreCentredOnThePointer) {
  struct Row {
    const char* name;
    Point centre;
    int size;
    Corners expected;
  };
  const Row rows[] = {
      {"size 30 at (100,100)", {100, 100}, 30, {70, 70, 130, 130}},
      {"tick preview, size 31", {250, 250}, 31, {219, 219, 281, 281}},
      {"smallest at the corner", {0, 0}, 5, {-5, -5, 5, 5}},
      {"largest", {499, 10}, 99, {400, -89, 598, 109}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Corners c = corners(sorelle::disc_box(r.centre, r.size));
    EXPECT_EQ(c.left, r.expected.left);
    EXPECT_EQ(c.top, r.expected.top);
    EXPECT_EQ(c.right, r.expected.right);
    EXPECT_EQ(c.bottom, r.expected.bottom);
  }
}

TEST(DiscBoxes, ASize30DiscCovers60By60Pixels) {
  const Rect box = sorelle::disc_box({200, 120}, 30);
  EXPECT_EQ(box.width, 60);
  EXPECT_EQ(box.height, 60);
}

// release_disc_box is disc_box moved by (-2, -2). Size 30 at (100, 100) gives 100 - 30 - 2 = 68 to
// 128.
TEST(DiscBoxes, TheDiscOfTheReleaseSitsTwoPixelsLeftAndUp) {
  struct Row {
    const char* name;
    Point release;
    int size;
    Corners expected;
  };
  const Row rows[] = {
      {"click at (100,100), size 30", {100, 100}, 30, {68, 68, 128, 128}},
      {"size 5 at (0,0)", {0, 0}, 5, {-7, -7, 3, 3}},
      {"size 99 at (250,300)", {250, 300}, 99, {149, 199, 347, 397}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const Corners c = corners(sorelle::release_disc_box(r.release, r.size));
    EXPECT_EQ(c.left, r.expected.left);
    EXPECT_EQ(c.top, r.expected.top);
    EXPECT_EQ(c.right, r.expected.right);
    EXPECT_EQ(c.bottom, r.expected.bottom);
  }
}

TEST(ZoomPainting, DisabledUntilTheStartUpEnablesIt) {
  ZoomPainting z;
  EXPECT_FALSE(z.press());
  EXPECT_FALSE(z.pressed());
  EXPECT_FALSE(z.move({100, 100}, 30).has_value());
  EXPECT_FALSE(z.release({100, 100}, 30).has_value());
}

TEST(ZoomPainting, MovingWithoutAPressOnlyPreviews) {
  ZoomPainting z;
  z.set_enabled(true);
  const auto m = z.move({100, 100}, 30);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->preview, sorelle::disc_box({100, 100}, 30));
  EXPECT_FALSE(m->paint.has_value());
}

// While pressed, each move paints its preview box. The release adds the shifted disc: (130, 140)
// with size 20 gives 130 - 22 = 108 and 140 - 22 = 118.
TEST(ZoomPainting, ADragPaintsUnderThePointerAndOnceMoreShiftedAtTheRelease) {
  ZoomPainting z;
  z.set_enabled(true);
  EXPECT_TRUE(z.press());  // the undo copy is due
  EXPECT_TRUE(z.pressed());
  const auto m = z.move({120, 140}, 20);
  ASSERT_TRUE(m.has_value());
  ASSERT_TRUE(m->paint.has_value());
  EXPECT_EQ(*m->paint, (Rect{100, 120, 40, 40}));
  EXPECT_EQ(m->preview, *m->paint);
  const auto last = z.release({130, 140}, 20);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(*last, (Rect{108, 118, 40, 40}));
  EXPECT_FALSE(z.pressed());
  const auto after = z.move({131, 140}, 20);
  ASSERT_TRUE(after.has_value());
  EXPECT_FALSE(after->paint.has_value());
}

TEST(ZoomPainting, AClickWithoutMovementPaintsOnlyTheShiftedDisc) {
  ZoomPainting z;
  z.set_enabled(true);
  z.press();
  const auto disc = z.release({100, 100}, 30);
  ASSERT_TRUE(disc.has_value());
  EXPECT_EQ(*disc, (Rect{68, 68, 60, 60}));
}

// After the disable, re-enabling must not bring the press back, so a move only previews.
TEST(ZoomPainting, DisablingDropsAPress) {
  ZoomPainting z;
  z.set_enabled(true);
  z.press();
  z.set_enabled(false);
  EXPECT_FALSE(z.pressed());
  z.set_enabled(true);
  const auto m = z.move({50, 50}, 10);
  ASSERT_TRUE(m.has_value());
  EXPECT_FALSE(m->paint.has_value());
}

}  // namespace
