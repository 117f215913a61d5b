/*
 * Checks the 72-angle contour detection: the angle table, the radius text, `detect` on hand-built
 * and random pictures, and `detect_into_file`. `reference_quadrants` gives `reference::measure`
 * the same four column, row and angle scans that each `Detection` kind should use. With those
 * scans, a plain scan of random pictures must give exactly the same radii as `detect`. The
 * hand-built pictures put one or two white pixels at 3-4-5 and 6-8-10 offsets, so every expected
 * radius can be worked out by hand.
 */
#include "lenscontour/contour72.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "tests/lenscontour/lens_pictures.h"
#include "tests/lenscontour/trace_reference.h"

namespace {

using contour::Detection;
using dib::PackedDib;

// Joins `times` copies of `value` with commas and no trailing comma, so `repeated("5.000000", 36)`
// has 35 commas, and `times` of 0 gives an empty string.
std::string repeated(const std::string& value, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += (k ? "," : "") + value;
  return text;
}

// Builds four quadrant scans, each a column range, a row range and 18 angles. `reference::measure`
// runs them on a picture, and the result is compared with `detect` for the same kind.
std::vector<reference::Quadrant> reference_quadrants(Detection kind, int w, int h, long long cx, long long cy) {
  // Integer division: for `w` = 100, `half` is 50. The drilled kinds use it as the column that
  // splits the picture.
  const long long half = w / 2;
  // These three row ranges are shared by all kinds, and only the column ranges depend on the kind.
  const reference::Range up{cy + 1, h - 1, +1}, down{cy - 1, 1, -1}, fourth{cy + 1, 1, -1};
  std::vector<double> angles[4];
  // Quadrant `q` holds 90q, 90q + 5, up to 90q + 85 degrees, so the four together give 0 to 355 in
  // 5-degree steps.
  for (int q = 0; q < 4; ++q)
    for (int j = 0; j < 18; ++j) angles[q].push_back(90.0 * q + 5.0 * j);
  switch (kind) {
    case Detection::lens:
      return {{{w - 1, cx + 1, -1}, up, angles[0]},
              {{cx - 1, 1, -1}, up, angles[1]},
              {{0, cx - 2, +1}, down, angles[2]},
              {{cx + 1, w - 1, +1}, fourth, angles[3]}};
    // The left drilled lens clips its first-quadrant columns to start at `half` and its
    // fourth-quadrant columns to end at `half - 1`. With `half` = 50, a pixel above the centre at
    // column 50 is seen but one at 51 is not, and a pixel below at 49 is seen but one at 50 is
    // not.
    case Detection::drilled_left:
      return {{{half, cx + 1, -1}, up, angles[0]},
              {{cx - 1, 1, -1}, up, angles[1]},
              {{0, cx - 2, +1}, down, angles[2]},
              {{cx + 1, half - 1, +1}, fourth, angles[3]}};
    // Falls through to the return after the switch. That return clips the second and third
    // quadrants at `half + 1` and `half`, the mirror of the left drilled lens.
    case Detection::drilled_right:
      break;
  }
  return {{{w - 1, cx + 1, -1}, up, angles[0]},
          {{cx - 1, half + 1, -1}, up, angles[1]},
          {{half, cx - 2, +1}, down, angles[2]},
          {{cx + 1, w - 1, +1}, fourth, angles[3]}};
}

// The four groups must hold 18 angles each and, laid end to end, read 0, 5, up to 355. Exact
// equality holds because 5 × j is exact in a double.
TEST(DetectionAngles, SeventyTwoAtFiveDegrees) {
  const auto angles = contour::detection_angles();
  std::vector<double> all;
  for (const auto& q : angles) {
    EXPECT_EQ(q.size(), 18u);
    all.insert(all.end(), q.begin(), q.end());
  }
  ASSERT_EQ(all.size(), 72u);
  for (int j = 0; j < 72; ++j) EXPECT_EQ(all[j], 5.0 * j);
}

TEST(Radius72Text, SeventyTwoNumbersAndSeventyOneCommas) {
  std::vector<double> radii(72);
  for (int j = 0; j < 72; ++j) radii[j] = j * 1.5;
  const std::string text = contour::radius72_text(radii, 1.0);
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 71);
  EXPECT_EQ(text.substr(0, 29), "0.000000,1.500000,3.000000,4.");
  EXPECT_EQ(text.substr(text.size() - 11), ",106.500000");
  EXPECT_EQ(contour::radius72_text(std::vector<double>(72, 100.0), 0.46), repeated("46.000000", 72));
}

// The drilled-left run uses factor 1.0 and both pixels lie left of `half` = 50, so the raw radii 5
// and 10 appear. The lens factor scales them to 0.46 × 5 = 2.3 and 0.46 × 10 = 4.6.
TEST(Detect, OnePixelPerQuadrantHalfGivesAHandWorkedFile) {
  // (+3, +4) from the centre: radius 5 in the first quadrant, repeated
  // through the second; (-6, -8): radius 10 in the third, repeated through
  // the fourth.
  PackedDib picture = lenspic::black(100, 60);
  const int cx = 20, cy = 30;
  picture.set(cx + 3, cy + 4, lenspic::kWhite);
  picture.set(cx - 6, cy - 8, lenspic::kWhite);
  const std::string five = repeated("5.000000", 36), ten = repeated("10.000000", 36);
  EXPECT_EQ(contour::radius72_text(contour::detect(picture, Detection::drilled_left, cx, cy), 1.0), five + "," + ten);
  const auto radii = contour::detect(picture, Detection::lens, cx, cy);
  EXPECT_EQ(contour::radius72_text(radii, contour::detection_factor(Detection::lens)),
            repeated("2.300000", 36) + "," + repeated("4.600000", 36));
}

// Angles before the first hit keep 0. The third-quadrant pixel then gives 10 from index 36, and
// that value is carried through the fourth quadrant.
TEST(Detect, FirstAnglesWithoutAPixelStoreZero) {
  PackedDib picture = lenspic::black(100, 60);
  picture.set(14, 22, lenspic::kWhite);  // (-6, -8): third quadrant only
  const auto radii = contour::detect(picture, Detection::lens, 20, 30);
  for (int j = 0; j < 36; ++j) EXPECT_EQ(radii[j], 0.0) << j;
  for (int j = 36; j < 72; ++j) EXPECT_EQ(radii[j], 10.0) << j;
}

// Each row puts one pixel just beside the `half` column. The drilled kind must see it only on its
// own side, while the whole-picture kind always sees it.
TEST(Detect, DrilledLensesSeeOnlyTheirHalf) {
  // w = 100, half = 50. Upper pixels at columns 50 and 51, lower ones at 49
  // and 50.
  struct Row {
    const char* name;
    Detection kind;
    int cx;
    int x, y;  // the one white pixel
    bool seen;
  };
  const Row rows[] = {
      {"left, upper, column half", Detection::drilled_left, 40, 50, 31, true},
      {"left, upper, right of half", Detection::drilled_left, 40, 51, 31, false},
      {"left, lower, left of half", Detection::drilled_left, 40, 49, 30, true},
      {"left, lower, column half", Detection::drilled_left, 40, 50, 30, false},
      {"right, upper, right of half", Detection::drilled_right, 60, 51, 31, true},
      {"right, upper, column half", Detection::drilled_right, 60, 50, 31, false},
      {"right, lower, column half", Detection::drilled_right, 60, 50, 29, true},
      {"right, lower, left of half", Detection::drilled_right, 60, 49, 29, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PackedDib picture = lenspic::black(100, 60);
    picture.set(row.x, row.y, lenspic::kWhite);
    const auto radii = contour::detect(picture, row.kind, row.cx, 30);
    // A single nonzero radius means some angle found the pixel.
    const bool any = std::any_of(radii.begin(), radii.end(), [](double r) { return r != 0.0; });
    EXPECT_EQ(any, row.seen);
    // The whole-picture detection sees every one of them.
    const auto lens = contour::detect(picture, Detection::lens, row.cx, 30);
    EXPECT_TRUE(std::any_of(lens.begin(), lens.end(), [](double r) { return r != 0.0; }));
  }
}

// The ring spans columns 50 to 250, all left of `half` = 296, so the drilled-left kind sees all of
// it. Both kinds must read 100 to within one pixel, and the lens radius is checked after scaling
// by 0.46.
TEST(Detect, ACircleOfRadius100) {
  const PackedDib picture = lenspic::circle(592, 496, 150, 250, 100);
  for (double r : contour::detect(picture, Detection::lens, 150, 250)) EXPECT_NEAR(0.46 * r, 46.0, 0.46);
  for (double r : contour::detect(picture, Detection::drilled_left, 150, 250)) EXPECT_NEAR(r, 100.0, 1.0);
}

// The fixed seed makes the sprinkled pictures repeatable. The rows include centres on the
// picture's edges and outside it, where the scans must still agree exactly.
TEST(Detect, MatchesThePlainScanOnRandomPictures) {
  std::mt19937 rng(5);
  struct Row {
    int w, h, cx, cy;
  };
  const Row rows[] = {{50, 40, 12, 20}, {50, 40, 37, 20},  {51, 33, 25, 1},
                      {50, 40, 10, 38}, {50, 40, -10, 70}, {50, 40, 90, -5}};
  for (const Row& row : rows) {
    for (Detection kind : {Detection::lens, Detection::drilled_left, Detection::drilled_right}) {
      SCOPED_TRACE(testing::Message() << row.cx << "," << row.cy << " kind " << static_cast<int>(kind));
      const PackedDib picture = lenspic::sprinkled(row.w, row.h, 0.1, rng());
      EXPECT_EQ(contour::detect(picture, kind, row.cx, row.cy),
                reference::measure(picture, row.cx, row.cy, reference_quadrants(kind, row.w, row.h, row.cx, row.cy)));
    }
  }
}

TEST(DetectIntoFile, SeventyTwoDotsOnACircleOfTheWrittenRadius) {
  // A ring of radius 100 around (150, 250): the lens is dotted on a circle
  // of 0.46 x 100 = 46 pixels, the drilled lens on the ring itself. Dots
  // 5 degrees apart lie 4 pixels apart even at radius 46, so none share a
  // pixel; cutting toward zero moves a dot by less than a pixel each way.
  struct Row {
    const char* name;
    Detection kind;
    double radius;
    dib::Bgr colour;
  };
  const Row rows[] = {
      {"lens", Detection::lens, 46.0, {0, 0, 255}},
      {"left drilled lens", Detection::drilled_left, 100.0, {0, 128, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PackedDib ring = lenspic::circle(592, 496, 150, 250, 100);
    PackedDib picture = ring;
    // The folder does not exist, so the write fails. The dots are still drawn, which is what this
    // checks.
    contour::detect_into_file(picture, row.kind, "/nonexistent-folder/x", 150, 250);
    int dots = 0;
    for (int y = 0; y < 496; ++y) {
      for (int x = 0; x < 592; ++x) {
        // Only pixels that differ from the unmarked ring are counted, so the count of 72 means
        // each angle put its dot on a pixel of its own.
        if (picture.get(x, y) == ring.get(x, y)) continue;
        ++dots;
        EXPECT_EQ(picture.get(x, y), row.colour) << x << "," << y;
        const double r = std::hypot(x - 150, y - 250);
        EXPECT_TRUE(r > row.radius - 1.8 && r < row.radius + 1.8) << x << "," << y << ": " << r;
      }
    }
    EXPECT_EQ(dots, 72);
  }
}

TEST(DetectIntoFile, DotsRedForTheLensAndOrangeForDrilledLenses) {
  struct Row {
    Detection kind;
    // Worked: the lens gives trunc(20 + 0.46 × 5) = trunc(22.3) = 22, and the left drilled lens
    // gives 20 + 1 × 5 = 25.
    int dot_x;  // k = 0: trunc(cx + factor x 5)
    dib::Bgr colour;
  };
  const Row rows[] = {
      {Detection::lens, 22, {0, 0, 255}},
      {Detection::drilled_left, 25, {0, 128, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    PackedDib picture = lenspic::black(100, 60);
    picture.set(23, 34, lenspic::kWhite);  // (+3, +4)
    // The return value is false because the file cannot be written, yet the picture has already
    // been dotted.
    ASSERT_TRUE(contour::detect_into_file(picture, row.kind, "/nonexistent-folder/x", 20, 30) == false);
    EXPECT_EQ(picture.get(row.dot_x, 30), row.colour);
  }
}

}  // namespace
