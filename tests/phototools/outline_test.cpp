/*
 * Tests detour::Outline. It takes pressed points until a press within four pixels of the first
 * closes the outline, and after that a press and drag moves the mirrored copy. points_file_text
 * writes the last index, the traced points and their mirrors, with x becoming 592 minus x, one
 * number per CRLF line.
 */
#include "phototools/zuvovo/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using detour::Outline;
using detour::Point;
using Step = Outline::Step;

// Builds the expected file text, each number on its own CRLF-ended line.
std::string lines(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += std::to_string(v) + "\r\n";
  return s;
}

TEST(Outline, TheWorkedExampleClosesAndMirrors) {
  Outline o;
  EXPECT_EQ(o.press({100, 200}).step, Step::Started);
  EXPECT_EQ(o.press({150, 210}).step, Step::Added);
  EXPECT_EQ(o.press({160, 260}).step, Step::Added);
  const auto closing = o.press({103, 197});
  EXPECT_EQ(closing.step, Step::Closed);
  EXPECT_EQ(closing.previous, (Point{160, 260}));
  EXPECT_TRUE(o.closed());
  // Last index 3, then the four traced points, then their mirrors: 592 - 100 = 492, 592 - 150 =
  // 442, 592 - 160 = 432 and 592 - 103 = 489.
  EXPECT_EQ(o.points_file_text(),
            lines({3, 100, 200, 150, 210, 160, 260, 103, 197, 492, 200, 442, 210, 432, 260, 489, 197}));
}

TEST(Outline, ClosingNeedsFourPixelsOrLessInBothDirections) {
  struct Row {
    Point click;
    bool closes;
  };
  // Closing needs |dx| <= 4 and |dy| <= 4 from the first point (100, 200): 104 and 96 close, 105
  // and 95 do not. A closing press is kept as the last point, so the last index is 1 either way.
  const Row rows[] = {
      {{105, 200}, false}, {{104, 200}, true},  {{96, 200}, true},  {{95, 200}, false},
      {{100, 204}, true},  {{100, 205}, false}, {{104, 196}, true}, {{104, 195}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.click.x << "," << r.click.y);
    Outline o;
    o.press({100, 200});
    EXPECT_EQ(o.press(r.click).step, r.closes ? Step::Closed : Step::Added);
    EXPECT_EQ(o.last_index(), 1);
  }
}

TEST(Outline, ClickOnColumnZeroMirrorsTo592) {
  EXPECT_EQ(detour::mirror({0, 7}), (Point{592, 7}));
  EXPECT_EQ(detour::mirror({592, 7}), (Point{0, 7}));
}

TEST(Outline, DraggingMovesOnlyTheMirror) {
  Outline o;
  o.press({100, 200});
  o.press({150, 210});
  o.press({102, 201});
  ASSERT_TRUE(o.closed());
  EXPECT_EQ(o.press({300, 300}).step, Step::DragStarted);
  EXPECT_TRUE(o.move({280, 301}));
  EXPECT_TRUE(o.move({270, 302}));
  o.release();
  EXPECT_FALSE(o.dragging());
  EXPECT_FALSE(o.move({0, 0}));  // no button held: nothing moves
  // The drag from (300, 300) to (270, 302) shifts every mirror by (-30, +2), so 492 becomes 462
  // and 200 becomes 202, while the traced points stay.
  EXPECT_EQ(o.points_file_text(), lines({2, 100, 200, 150, 210, 102, 201, 462, 202, 412, 212, 460, 203}));
}

TEST(Outline, ADragBeforeClosingDoesNothing) {
  Outline o;
  o.press({10, 10});
  EXPECT_FALSE(o.move({50, 50}));
  EXPECT_FALSE(o.dragging());
}

TEST(Outline, OnceNineHundredNinetyNinePointsAreHeldOnlyTheClosingClickCounts) {
  Outline o;
  const Point first{10, 10};
  o.press(first);
  // Points on a grid far from the first one.
  auto grid = [](int i) { return Point{20 + (i % 50) * 10, 30 + (i / 50) * 20}; };
  for (int i = 1; i < 999; ++i) ASSERT_EQ(o.press(grid(i)).step, Step::Added) << i;
  EXPECT_EQ(o.size(), 999u);
  // Once 999 points are held, further presses are ignored, but a closing press is still taken as
  // index 999.
  EXPECT_EQ(o.press(grid(999)).step, Step::Ignored);
  EXPECT_EQ(o.press(grid(1000)).step, Step::Ignored);
  EXPECT_EQ(o.size(), 999u);
  EXPECT_EQ(o.press({12, 11}).step, Step::Closed);
  EXPECT_EQ(o.last_index(), 999);
  EXPECT_EQ(o.traced(998), grid(998));
  EXPECT_EQ(o.traced(999), (Point{12, 11}));
  // 1 + 4 x 1000 lines.
  const std::string text = o.points_file_text();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4001);
  EXPECT_EQ(text.substr(0, 5), "999\r\n");
}

TEST(Outline, RestartDropsTheOutline) {
  Outline o;
  o.press({100, 200});
  o.press({101, 201});
  ASSERT_TRUE(o.closed());
  o.restart();
  EXPECT_TRUE(o.waiting_for_first());
  EXPECT_FALSE(o.closed());
  EXPECT_EQ(o.press({50, 60}).step, Step::Started);
  EXPECT_EQ(o.size(), 1u);
  // After restart only (50, 60) is held, at index 0, with its mirror at 592 - 50 = 542.
  EXPECT_EQ(o.points_file_text(), lines({0, 50, 60, 542, 60}));
}

}  // namespace
