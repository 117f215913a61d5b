/*
 * Tests TwoPointPicker, which takes the first two clicks, reports First and then Second, ignores
 * later clicks, and answers "x1,y1,x2,y2" in click order. It also tests the line segments returned
 * by crosshair_arms and click_cross. The covered helper turns those segments into the set of
 * pixels they draw, leaving out each end pixel, so the tests can count and probe single pixels.
 */
#include "common/picker/two_point_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using picker::Point;
using picker::Segment;
using Outcome = picker::TwoPointPicker::Outcome;

// The pixels a segment covers when drawn as the system draws lines: every
// pixel from `from` up to, not including, `to` (horizontal or vertical).
std::set<std::pair<int, int>> covered(const std::vector<Segment>& segments) {
  std::set<std::pair<int, int>> pixels;
  for (const Segment& s : segments) {
    // (a > b) - (a < b) is 1, 0 or -1, the step along x toward the end point.
    const int dx = (s.to.x > s.from.x) - (s.to.x < s.from.x);
    const int dy = (s.to.y > s.from.y) - (s.to.y < s.from.y);
    // The walk stops at `to` without adding it, so a segment whose ends are the same point adds
    // nothing.
    for (Point p = s.from; p != s.to; p = {p.x + dx, p.y + dy}) pixels.insert({p.x, p.y});
  }
  return pixels;
}

TEST(TwoPointPicker, AnswersTheTwoPointsInClickOrder) {
  struct Row {
    const char* name;
    Point first, second;
    const char* answer;
  };
  // Points are answered as clicked, even the same spot twice or an x of -10 outside the photo.
  const Row rows[] = {
      {"pupils", {210, 233}, {371, 230}, "210,233,371,230"},
      {"frame ends", {40, 250}, {560, 248}, "40,250,560,248"},
      {"same spot twice", {100, 100}, {100, 100}, "100,100,100,100"},
      {"released left of the photo", {-10, 120}, {300, 118}, "-10,120,300,118"},
      {"zeros", {0, 0}, {591, 495}, "0,0,591,495"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    picker::TwoPointPicker p;
    EXPECT_EQ(p.click(r.first), Outcome::First);
    EXPECT_EQ(p.count(), 1);
    EXPECT_EQ(p.click(r.second), Outcome::Second);
    EXPECT_EQ(p.count(), 2);
    EXPECT_EQ(p.answer_text(), r.answer);
  }
}

TEST(TwoPointPicker, ClicksAfterTheSecondAreIgnored) {
  picker::TwoPointPicker p;
  p.click({1, 2});
  p.click({3, 4});
  // A third click leaves both stored points and the answer unchanged.
  EXPECT_EQ(p.click({5, 6}), Outcome::Ignored);
  EXPECT_EQ(p.answer_text(), "1,2,3,4");
}

TEST(Crosshair, ArmsLeaveTheCentreFreeAndStayInThePhoto) {
  const auto pixels = covered(picker::crosshair_arms({300, 200}));
  // 80 is four arms of 20 pixels each, at offsets 3 through 22 from the centre.
  EXPECT_EQ(pixels.size(), 80u);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_FALSE(pixels.count({300 + d, 200})) << d;
    EXPECT_FALSE(pixels.count({300, 200 + d})) << d;
  }
  for (int d = 3; d <= 22; ++d) {
    EXPECT_TRUE(pixels.count({300 + d, 200}) && pixels.count({300 - d, 200})) << d;
    EXPECT_TRUE(pixels.count({300, 200 + d}) && pixels.count({300, 200 - d})) << d;
  }
  // Offset 23 is just past the end of an arm.
  EXPECT_FALSE(pixels.count({323, 200}));
  EXPECT_FALSE(pixels.count({277, 200}));
}

TEST(Crosshair, ArmsNearTheEdgesAreLeftOut) {
  struct Row {
    Point at;
    Point arm_pixel;  // a pixel of the arm in question
    bool drawn;
  };
  // Each pair sets a centre just past a limit beside one just inside it. The probed pixel is the
  // arm's first, 3 from the centre. The right arm goes at x 566 and stays at 565; the left goes at
  // 32 and stays at 33; the lower goes at y 470 and stays at 469; the upper goes at 32 and stays
  // at 33.
  const Row rows[] = {
      {{566, 200}, {569, 200}, false}, {{565, 200}, {568, 200}, true},  // right
      {{32, 200}, {29, 200}, false},   {{33, 200}, {30, 200}, true},    // left
      {{300, 470}, {300, 473}, false}, {{300, 469}, {300, 472}, true},  // lower
      {{300, 32}, {300, 29}, false},   {{300, 33}, {300, 30}, true},    // upper
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y);
    EXPECT_EQ(covered(picker::crosshair_arms(r.at)).count({r.arm_pixel.x, r.arm_pixel.y}) == 1, r.drawn);
  }
}

TEST(ClickCross, CoversFortyFivePixelsEachWayCentreIncluded) {
  const auto pixels = covered(picker::click_cross({100, 50}));
  // Offsets -22 to 22 give 45 pixels across and 45 down; the centre is shared, so the total is 45
  // + 44.
  EXPECT_EQ(pixels.size(), 45u + 44u);
  for (int d = -22; d <= 22; ++d) {
    EXPECT_TRUE(pixels.count({100 + d, 50})) << d;
    EXPECT_TRUE(pixels.count({100, 50 + d})) << d;
  }
  // Offset 23 lies beyond the cross on either line.
  EXPECT_FALSE(pixels.count({123, 50}));
  EXPECT_FALSE(pixels.count({100, 27}));
}

}  // namespace
