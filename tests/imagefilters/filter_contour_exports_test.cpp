// filter.dll's contour followers, drawing helpers and size readers as a
// host calls them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/imagefilters/filter_dll_fixture.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using filtertest::FilterDll;
using testimg::Rgb;

using Line = int(__cdecl*)(HDC, int, int, int, int);
using Circle = int(__cdecl*)(HDC, int, int, int);
using Draw = HBITMAP(__cdecl*)(HDC, HBITMAP, POINT*);
using Points = HBITMAP(__cdecl*)(HBITMAP, const POINT*, int);
using Size = int(__cdecl*)(HBITMAP);
using Follow = int(__cdecl*)(HBITMAP, int*, int, int);
using Chain = int(__cdecl*)(HBITMAP, int, int, int, int, const char*);

// Colours are 0xRRGGBB values, the form in which testimg::pixels returns them for comparison.
constexpr Rgb kWhite = 0xFFFFFF, kBlack = 0;

// Each test fails at teardown if any message box was shown while it ran.
class ContourExports : public FilterDll {
 protected:
  harness::MessageBoxRecorder boxes;
  // describe() turns the recorded boxes into the failure text, so the message says which boxes
  // appeared.
  void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes()); }
};

// A white canvas in a memory DC with a black pen and a null brush; draw()
// draws on it and the canvas's pixels come back.
template <class Draw>
std::vector<Rgb> canvas_after(int w, int h, Draw draw) {
  // The canvas starts all white, so any black pixel in the result was drawn by draw().
  win::Bitmap canvas = harness::make_bitmap(testimg::filled(w, h, kWhite));
  // A memory DC made compatible with the screen, because the argument is null.
  win::MemoryDc dc(CreateCompatibleDC(nullptr));
  win::Pen pen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  {
    // The selections last only for this inner block, so the canvas is read back after they end.
    win::SelectGuard bitmap(dc.get(), canvas.get());
    win::SelectGuard p(dc.get(), pen.get());
    // The null brush keeps closed shapes such as Ellipse from being filled, so only outlines are
    // compared.
    win::SelectGuard brush(dc.get(), GetStockObject(NULL_BRUSH));
    draw(dc.get());
  }
  auto pixels = harness::read_bitmap(canvas.get());
  // If the read fails, an empty vector comes back and fails the caller's equality checks.
  return pixels ? testimg::pixels(*pixels) : std::vector<Rgb>{};
}

TEST_F(ContourExports, TraceLigneDrawsWithTheCurrentPen) {
  int result = 0;
  // The line runs from (2, 5) to (10, 5). The check below expects columns 2 to 9, so the end point
  // is not painted, as with GDI LineTo.
  const auto out = canvas_after(16, 12, [&](HDC dc) { result = dll.entry<Line>("traceLigne")(dc, 2, 5, 10, 5); });
  EXPECT_NE(result, 0);
  // Device coordinates: y = 5 from the top is row 12 - 1 - 5 = 6 from the bottom.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(out[6 * 16 + x], x >= 2 && x < 10 ? kBlack : kWhite) << x;
  // A null DC must return 0 rather than draw.
  EXPECT_EQ(dll.entry<Line>("traceLigne")(nullptr, 2, 5, 10, 5), 0);
}

TEST_F(ContourExports, TraceCercleIsTheEllipseOfItsSquare) {
  int result = 0;
  const auto drawn =
      canvas_after(200, 200, [&](HDC dc) { result = dll.entry<Circle>("traceCercle")(dc, 100, 100, 10); });
  EXPECT_NE(result, 0);
  // The expected picture is Ellipse on the box from centre minus radius to centre plus radius: 100
  // - 10 = 90 to 100 + 10 = 110 on both axes.
  const auto expected = canvas_after(200, 200, [](HDC dc) { Ellipse(dc, 90, 90, 110, 110); });
  EXPECT_EQ(drawn, expected);
  // Both pictures being blank would make the equality above pass trivially, so a blank result is
  // ruled out here.
  EXPECT_NE(drawn, canvas_after(200, 200, [](HDC) {}));
  // Extreme values draw nothing sensible but do not fail the call.
  canvas_after(8, 8, [&](HDC dc) { dll.entry<Circle>("traceCercle")(dc, 0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF); });
}

TEST_F(ContourExports, DessineFillsTheCornersDrawsTheSquareAndCopiesThePicture) {
  const auto picture = testimg::random(7, 5, 3);
  // Six slots preset to -1. The first five must be written and the sixth left alone, so Dessine
  // writes exactly five corners.
  std::vector<POINT> corners(6, POINT{-1, -1});
  std::vector<Rgb> copy;
  const auto drawn = canvas_after(320, 320, [&](HDC dc) {
    // run checks that a new bitmap of the picture's size comes back with the input untouched. Its
    // pixels must equal the picture, so the result is a copy. The call happens inside
    // canvas_after, so its drawing lands on the white canvas.
    copy = run(picture, [&](HBITMAP b) { return dll.entry<Draw>("Dessine")(dc, b, corners.data()); });
  });
  EXPECT_EQ(copy, testimg::pixels(picture));
  // A 100-pixel square from (123, 199) to (223, 299), closed by repeating the first corner.
  const std::vector<std::pair<LONG, LONG>> expected{{123, 199}, {223, 199}, {223, 299},
                                                    {123, 299}, {123, 199}, {-1, -1}};
  for (std::size_t k = 0; k < corners.size(); ++k) {
    EXPECT_EQ(std::make_pair(corners[k].x, corners[k].y), expected[k]) << k;
  }
  const auto square = canvas_after(320, 320, [](HDC dc) {
    const POINT p[5] = {{123, 199}, {223, 199}, {223, 299}, {123, 299}, {123, 199}};
    Polyline(dc, p, 5);
  });
  // Equality with a plain Polyline of the five corners shows that Dessine draws the closed square
  // with the selected pen and nothing else.
  EXPECT_EQ(drawn, square);
  // Without a picture: the corners are still filled, no bitmap comes back.
  std::vector<POINT> again(5, POINT{0, 0});
  // With no DC and no bitmap the corners are still written, and a five-slot array is enough.
  EXPECT_EQ(dll.entry<Draw>("Dessine")(nullptr, nullptr, again.data()), nullptr);
  EXPECT_EQ(again[2].x, 223);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  // With a null corner array and a real bitmap, a bitmap still comes back.
  win::Bitmap out(dll.entry<Draw>("Dessine")(nullptr, bitmap.get(), nullptr));
  EXPECT_TRUE(out);
}

TEST_F(ContourExports, TracePointsPaintsRedFromTheBottomRow) {
  const auto picture = testimg::filled(5, 4, 0x123456);
  // Only the first three points lie inside the 5 x 4 picture. (5, 0) and (1, 4) are one past the
  // width and the height, and (-1, 2) and (0, -1) are negative; these four are skipped.
  const POINT points[] = {{0, 0}, {4, 3}, {2, 1}, {5, 0}, {-1, 2}, {1, 4}, {0, -1}};
  const auto out = run(picture, [&](HBITMAP b) { return dll.entry<Points>("tracePoints")(b, points, 7); });
  std::vector<Rgb> expected(20, 0x123456);
  // Pixels are indexed from the bottom row as y * 5 + x: (0, 0) is 0, (4, 3) is 19 and (2, 1) is
  // 7.
  expected[0] = expected[19] = expected[7] = 0xFF0000;
  EXPECT_EQ(out, expected);
  EXPECT_EQ(run(picture, [&](HBITMAP b) { return dll.entry<Points>("tracePoints")(b, nullptr, 0); }),
            testimg::pixels(picture));
  win::Bitmap bitmap = harness::make_bitmap(picture);
  // A null array with a non-zero count gives null instead of a bitmap.
  EXPECT_EQ(dll.entry<Points>("tracePoints")(bitmap.get(), nullptr, 3), nullptr);
}

TEST_F(ContourExports, HauteurAndLargeurGiveTheSize) {
  win::Bitmap bitmap = harness::make_bitmap(testimg::filled(37, 21, 0));
  EXPECT_EQ(dll.entry<Size>("Hauteur")(bitmap.get()), 21);
  EXPECT_EQ(dll.entry<Size>("Largeur")(bitmap.get()), 37);
  EXPECT_EQ(dll.entry<Size>("Hauteur")(nullptr), 0);
  EXPECT_EQ(dll.entry<Size>("Largeur")(nullptr), 0);
}

// Blue value 0 everywhere except the given pixels.
dib::PackedDib blue_points(int w, int h, const std::vector<std::pair<int, int>>& points, std::uint8_t v) {
  // The background has blue 0 but non-zero green and red, and marked pixels get green 7 and red 9,
  // so only the blue channel tells them apart.
  auto img = testimg::filled(w, h, 0x102000);
  for (auto [x, y] : points) img.set(x, y, {v, 7, 9});
  return img;
}

TEST_F(ContourExports, SuitContourFollowsALine) {
  std::vector<std::pair<int, int>> line;
  for (int x = 3; x <= 10; ++x) line.push_back({x, 2});
  win::Bitmap bitmap = harness::make_bitmap(blue_points(20, 5, line, 200));
  // The 2002 slots are preset to -1, so any write past 2000 ints, that is 1000 pairs, would show.
  std::vector<int> path(2002, -1);
  // The result is 1000, and exactly 2000 ints are written, although the line has only 8 pixels.
  EXPECT_EQ(dll.entry<Follow>("suitContour")(bitmap.get(), path.data(), 3, 3), 1000);
  // The first 8 (x, y) pairs walk the line left to right on row 2.
  for (int k = 0; k <= 7; ++k) {
    EXPECT_EQ(path[2 * k], 3 + k) << k;
    EXPECT_EQ(path[2 * k + 1], 2) << k;
  }
  EXPECT_NE(path[1999], -1);
  EXPECT_EQ(path[2000], -1);
}

TEST_F(ContourExports, SuitContourRefusesABadStart) {
  win::Bitmap bitmap = harness::make_bitmap(blue_points(20, 5, {}, 0));
  auto follow = dll.entry<Follow>("suitContour");
  // x 20 equals the width and x -1 is negative. y 0 is refused, and so is y 6, which lies past the
  // height of 5.
  for (auto [x, y] : {std::pair{20, 3}, std::pair{-1, 3}, std::pair{3, 0}, std::pair{3, 6}}) {
    std::vector<int> path(2000, -1);
    EXPECT_EQ(follow(bitmap.get(), path.data(), x, y), 0) << x << ", " << y;
    // A refused start returns 0 and writes nothing to the path.
    EXPECT_EQ(path, std::vector<int>(2000, -1));
  }
  std::vector<int> path(2000, -1);
  // A null bitmap or a null path array also returns 0.
  EXPECT_EQ(follow(nullptr, path.data(), 3, 3), 0);
  EXPECT_EQ(path, std::vector<int>(2000, -1));
  EXPECT_EQ(follow(bitmap.get(), nullptr, 3, 3), 0);
}

TEST_F(ContourExports, FreeManWritesTheChainRoundASquare) {
  harness::Workspace ws;
  // An 8-pixel ring round (11, 11), in the order FreeMan must write it: right along row 10, up
  // column 12, back along row 12, then down column 10.
  const std::vector<std::pair<int, int>> square{{10, 10}, {11, 10}, {12, 10}, {12, 11},
                                                {12, 12}, {11, 12}, {10, 12}, {10, 11}};
  const auto picture = blue_points(20, 20, square, 128);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  // The return is the number of points written to the file.
  EXPECT_EQ(dll.entry<Chain>("FreeMan")(bitmap.get(), 5, 999, 10, 999, "points.txt"), 8);
  std::string expected;
  for (std::size_t k = 0; k < square.size(); ++k) {
    // Each point becomes two CRLF-ended lines, x(k)= then y(k)=, with k counted from 0.
    expected += "x(" + std::to_string(k) + ")=" + std::to_string(square[k].first) + "\r\n";
    expected += "y(" + std::to_string(k) + ")=" + std::to_string(square[k].second) + "\r\n";
  }
  EXPECT_EQ(ws.read_text("work\\points.txt"), expected);
  // The caller's picture is not changed.
  auto after = harness::read_bitmap(bitmap.get());
  ASSERT_TRUE(after);
  EXPECT_EQ(testimg::pixels(*after), testimg::pixels(picture));
}

TEST_F(ContourExports, FreeManOnASinglePixelAndOnNothing) {
  harness::Workspace ws;
  auto freeman = dll.entry<Chain>("FreeMan");
  win::Bitmap dot = harness::make_bitmap(blue_points(8, 6, {{3, 2}}, 128));
  EXPECT_EQ(freeman(dot.get(), 0, 0, 0, 0, "one.txt"), 1);
  EXPECT_EQ(ws.read_text("work\\one.txt"), std::string("x(0)=3\r\ny(0)=2\r\n"));
  // Nothing at or after the start: 0 and an empty file.
  ASSERT_TRUE(ws.write("work\\none.txt", std::string("old")));
  // Starting at x 4, past the only marked pixel at x 3, finds nothing, and the old file is
  // truncated.
  EXPECT_EQ(freeman(dot.get(), 4, 0, 2, 0, "none.txt"), 0);
  EXPECT_EQ(ws.read_text("work\\none.txt"), std::string());
  // A start far outside the 8 x 6 picture also returns 0.
  EXPECT_EQ(freeman(dot.get(), 0, 0, 100, 0, "far.txt"), 0);
}

TEST_F(ContourExports, FreeManFailuresReturnZero) {
  harness::Workspace ws;
  auto freeman = dll.entry<Chain>("FreeMan");
  win::Bitmap dot = harness::make_bitmap(blue_points(8, 6, {{3, 2}}, 128));
  // A missing folder, a null file name and a null bitmap each return 0.
  EXPECT_EQ(freeman(dot.get(), 0, 0, 0, 0, "no such folder\\points.txt"), 0);
  EXPECT_EQ(freeman(dot.get(), 0, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(freeman(nullptr, 0, 0, 0, 0, "points.txt"), 0);
  // The null-bitmap call must not create its output file.
  EXPECT_FALSE(ws.exists("work\\points.txt"));
}

}  // namespace
