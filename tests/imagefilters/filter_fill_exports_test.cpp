// filter.dll's enclosure fills and masks as a host calls them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/imagefilters/contour_pictures.h"
#include "tests/imagefilters/filter_dll_fixture.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using filtertest::FilterDll;
using testimg::Rgb;

using Transform = HBITMAP(__cdecl*)(HBITMAP);
using BoxFill = HBITMAP(__cdecl*)(HBITMAP, int, int, int, int);
using OneInt = HBITMAP(__cdecl*)(HBITMAP, int);
using TwoInts = HBITMAP(__cdecl*)(HBITMAP, int, int);

// B is black, W white, G a background that is neither, and U pure blue.
constexpr Rgb B = 0x000000, W = 0xFFFFFF, G = 0x6496C8, U = 0x0000FF;

// As in the contour tests, any message box shown during a test fails it at teardown.
class FillExports : public FilterDll {
 protected:
  harness::MessageBoxRecorder boxes;
  void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes()); }
};

// A w x h picture of colour G with a rectangle outline of colour c:
// columns x0 to x1, rows y0 to y1 from the bottom.
dib::PackedDib outlined(int w, int h, int x0, int y0, int x1, int y1, Rgb c) {
  // Only the outline takes colour c; its inside stays G like the rest.
  auto img = testimg::filled(w, h, G);
  testimg::draw_outline(img, x0, y0, x1, y1, c);
  return img;
}

// An inclusive test on every edge.
bool within(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

TEST_F(FillExports, FillPoly2bMakesTheLensMaskOfTheDrilledLensModule) {
  // A lens picture of an odd width (rows padded), the call (0, w, 0, h - 1).
  const int w = 45, h = 30;
  const auto lens = outlined(w, h, 6, 4, 30, 22, B);
  // The x range is given as w, one past the last column, while the y range ends at h - 1, the last
  // row.
  const auto out = run(lens, [&](HBITMAP b) { return dll.entry<BoxFill>("FillPoly2b")(b, 0, w, 0, h - 1); });
  ASSERT_EQ(out.size(), static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(out[y * w + x], within(x, y, 6, 4, 30, 22) ? B : W) << "(" << x << ", " << y << ")";
}

TEST_F(FillExports, FillPoly2bOnAPhotoSizedLensPicture) {
  auto lens = testimg::filled(592, 496, G);
  // 8000 steps of pi / 4000 make a full turn, tracing an ellipse centred at (150, 250) with radii
  // 120 across and 90 up.
  for (int k = 0; k < 8000; ++k) {
    const double a = k * 3.14159265358979 / 4000.0;
    lens.set(150 + static_cast<int>(std::lround(120 * std::cos(a))),
             250 + static_cast<int>(std::lround(90 * std::sin(a))), testimg::bgr(B));
  }
  const auto out = run(lens, [&](HBITMAP b) { return dll.entry<BoxFill>("FillPoly2b")(b, 0, 592, 0, 495); });
  ASSERT_EQ(out.size(), 592u * 496u);
  EXPECT_EQ(out[250 * 592 + 150], B);  // the middle of the lens
  EXPECT_EQ(out[250 * 592 + 268], B);  // just inside its right edge
  EXPECT_EQ(out[250 * 592 + 275], W);  // outside
  EXPECT_EQ(out[495 * 592 + 150], W);  // the top row
}

TEST_F(FillExports, FillPoly2bClampsItsBox) {
  const auto ring = outlined(12, 10, 2, 2, 8, 7, B);
  auto fill = dll.entry<BoxFill>("FillPoly2b");
  // A box reaching past all four sides gives the same mask as the full box, 0 to 12 by 0 to 9.
  EXPECT_EQ(run(ring, [&](HBITMAP b) { return fill(b, -100, 1000, -50, 9); }),
            run(ring, [&](HBITMAP b) { return fill(b, 0, 12, 0, 9); }));
  // A box whose starts lie past its ends fills nothing, so all 12 * 10 = 120 pixels are white.
  EXPECT_EQ(run(ring, [&](HBITMAP b) { return fill(b, 0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF); }),
            std::vector<Rgb>(120, W));
}

TEST_F(FillExports, FillPoly2AndFillPoly3WidenTheRows) {
  // Rows 5 to 4 (none), widened by five: rows 0 to 9, the whole picture.
  const auto black = outlined(12, 10, 2, 2, 8, 7, B);
  const auto out2 = run(black, [&](HBITMAP b) { return dll.entry<BoxFill>("FillPoly2")(b, 0, 12, 5, 5); });
  const auto white = outlined(12, 10, 2, 2, 8, 7, W);
  // From a white ring, FillPoly3 gives the inverse mask: white on and inside the ring, black
  // outside.
  const auto out3 = run(white, [&](HBITMAP b) { return dll.entry<BoxFill>("FillPoly3")(b, 0, 12, 5, 5); });
  ASSERT_EQ(out2.size(), 120u);
  ASSERT_EQ(out3.size(), 120u);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool in = within(x, y, 2, 2, 8, 7);
      EXPECT_EQ(out2[y * 12 + x], in ? B : W) << x << ", " << y;
      EXPECT_EQ(out3[y * 12 + x], in ? W : B) << x << ", " << y;
    }
}

TEST_F(FillExports, FillPolyAlternatesAlongEachRow) {
  const auto picture = testimg::from_rows({{G, B, G, B, G}, {G, B, G, G, G}});
  // Each row is pinned exactly. On the top row the span from the first black to the last turns
  // black and its ends white; on the lower row, with one black, columns 1 and 2 turn black.
  EXPECT_EQ(run(picture, dll.entry<Transform>("FillPoly")),
            testimg::pixels(testimg::from_rows({{W, B, B, B, W}, {W, B, B, W, W}})));
}

TEST_F(FillExports, ChercheMasqueHPaintsTheInsideOfEachRingBlue) {
  auto picture = outlined(24, 10, 2, 1, 8, 7, W);
  // The two rings lie on columns 2 to 8 and 14 to 20, one on each side of column 12.
  testimg::draw_outline(picture, 14, 2, 20, 8, W);
  const auto out = run(picture, dll.entry<Transform>("chercheMasqueH"));
  ASSERT_EQ(out.size(), 240u);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 24; ++x) {
      Rgb expected = B;
      // Outside any ring the pixel is black, on a ring white, and inside it blue.
      if (within(x, y, 2, 1, 8, 7)) expected = within(x, y, 3, 2, 7, 6) ? U : W;
      if (within(x, y, 14, 2, 20, 8)) expected = within(x, y, 15, 3, 19, 7) ? U : W;
      ASSERT_EQ(out[y * 24 + x], expected) << "(" << x << ", " << y << ")";
    }
  // Split at column 11 instead of 12: the same rings, the same masks.
  EXPECT_EQ(run(picture, [&](HBITMAP b) { return dll.entry<OneInt>("chercheMasqueH2")(b, 11); }), out);
}

// With no ring on the right, that half comes out black and the left ring is masked as usual.
TEST_F(FillExports, ChercheMasqueHKeepsALoneLeftRing) {
  const auto picture = outlined(24, 10, 2, 1, 8, 7, W);
  const auto out = run(picture, dll.entry<Transform>("chercheMasqueH"));
  ASSERT_EQ(out.size(), 240u);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 24; ++x) {
      const Rgb expected = within(x, y, 2, 1, 8, 7) ? (within(x, y, 3, 2, 7, 6) ? U : W) : B;
      ASSERT_EQ(out[y * 24 + x], expected) << "(" << x << ", " << y << ")";
    }
}

TEST_F(FillExports, ChercheMasqueHKeepsTheBottomRowOfARingAboveRowAThousand) {
  // A ring on rows 1050 to 1080 of 1100 rows.
  const auto picture = outlined(24, 1100, 2, 1050, 8, 1080, W);
  const auto h = run(picture, dll.entry<Transform>("chercheMasqueH"));
  ASSERT_EQ(h.size(), 24u * 1100);
  for (int y = 0; y < 1100; ++y)
    for (int x = 0; x < 24; ++x) {
      const Rgb expected = within(x, y, 2, 1050, 8, 1080) ? (within(x, y, 3, 1051, 7, 1079) ? U : W) : B;
      ASSERT_EQ(h[y * 24 + x], expected) << "(" << x << ", " << y << ")";
    }
  EXPECT_EQ(run(picture, [&](HBITMAP b) { return dll.entry<OneInt>("chercheMasqueH2")(b, 12); }), h);
}

TEST_F(FillExports, ChercheMasqueVThresholdsAndEmptiesItsFile) {
  harness::Workspace ws;
  // A leftover file with text, so the test can show that chercheMasqueV empties it.
  ASSERT_TRUE(ws.write("work\\aaaa.aaa", std::string("left over")));
  const auto out = run(testimg::from_rows({{W, G, 0xFFFFFE}}), dll.entry<Transform>("chercheMasqueV"));
  // Only exact white stays white: 0xFFFFFE, one blue step below white, turns black like G.
  EXPECT_EQ(out, (std::vector<Rgb>{W, B, B}));
  EXPECT_EQ(ws.read_text("work\\aaaa.aaa"), std::string());
  harness::Workspace fresh;
  // In a fresh workspace the file is created empty.
  run(testimg::from_rows({{W}}), dll.entry<Transform>("chercheMasqueV"));
  EXPECT_EQ(fresh.read_text("work\\aaaa.aaa"), std::string());
}

TEST_F(FillExports, ChercheIdentiqueComparesWithTheReferencePixel) {
  // 4 x 3; (x, y) = (1, 2) names index (3 - 2 + 1) * 4 - 1 = 7: column 3 of
  // row 1 from the bottom.
  std::vector<Rgb> in(12, 0xC8C8C8);
  // The reference pixel, grey 100.
  in[7] = 0x646464;
  in[0] = 0x5B5B5B;  // 91
  // With reference grey 100, greys 91 and 109 turn black but 90 turns white, so black means a grey
  // strictly between 90 and 110.
  in[1] = 0x5A5A5A;  // 90
  in[2] = 0x6D6D6D;  // 109
  const auto picture = testimg::from_pixels(4, 3, in);
  const auto out = run(picture, [&](HBITMAP b) { return dll.entry<TwoInts>("ChercheIdentique")(b, 1, 2); });
  EXPECT_EQ(out, (std::vector<Rgb>{B, W, B, W, W, W, W, B, W, W, W, W}));
  win::Bitmap bitmap = harness::make_bitmap(picture);
  EXPECT_EQ(dll.entry<TwoInts>("ChercheIdentique")(bitmap.get(), 0, 1), nullptr);  // index 12
  // Reference positions outside the picture give null.
  EXPECT_EQ(dll.entry<TwoInts>("ChercheIdentique")(bitmap.get(), 2, 9), nullptr);
}

TEST_F(FillExports, ChercheIdentiqueOnAPhoto) {
  auto photo = testimg::random(592, 30, 6);
  photo.set(591, 0, {100, 100, 100});  // (x, y) = (1, 30): index (30 - 30 + 1) * 592 - 1
  const auto in = testimg::pixels(photo);
  const auto out = run(photo, [&](HBITMAP b) { return dll.entry<TwoInts>("ChercheIdentique")(b, 1, 30); });
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Grey is the integer mean of the three channels.
    const int grey = static_cast<int>(((in[i] >> 16) & 0xFF) + ((in[i] >> 8) & 0xFF) + (in[i] & 0xFF)) / 3;
    ASSERT_EQ(out[i], grey > 90 && grey < 110 ? B : W) << "pixel " << i;
  }
}

TEST_F(FillExports, DetectPolyMarksTheBorderOfAWhiteArea) {
  const auto picture = testimg::from_rows({{B, B, B, B}, {B, W, W, B}, {B, W, W, B}, {B, W, W, B}, {B, B, B, B}});
  const auto out = run(picture, [&](HBITMAP b) { return dll.entry<BoxFill>("DetectPoly")(b, 0, 3, 0, 4); });
  // M marks a border pixel.
  const Rgb M = 0x808080;
  // Every white pixel here touches the black frame, so all six become M.
  EXPECT_EQ(
      out, testimg::pixels(testimg::from_rows({{B, B, B, B}, {B, M, M, B}, {B, M, M, B}, {B, M, M, B}, {B, B, B, B}})));
  const auto block = testimg::filled(3, 3, W);
  // In an all-white 3 x 3 with the box clamped, the eight edge pixels become M and only the centre
  // keeps W.
  EXPECT_EQ(run(block, [&](HBITMAP b) { return dll.entry<BoxFill>("DetectPoly")(b, -5, 5, -5, 5); }),
            (std::vector<Rgb>{M, M, M, M, W, M, M, M, M}));
}

TEST_F(FillExports, NoPictureGivesNull) {
  harness::Workspace ws;
  for (const char* name : {"FillPoly", "chercheMasqueH", "chercheMasqueV"})
    EXPECT_EQ(dll.entry<Transform>(name)(nullptr), nullptr) << name;
  for (const char* name : {"FillPoly2b", "FillPoly2", "FillPoly3", "DetectPoly"})
    EXPECT_EQ(dll.entry<BoxFill>(name)(nullptr, 0, 5, 0, 5), nullptr) << name;
  EXPECT_EQ(dll.entry<OneInt>("chercheMasqueH2")(nullptr, 3), nullptr);
  EXPECT_EQ(dll.entry<TwoInts>("ChercheIdentique")(nullptr, 1, 1), nullptr);
  // No export given a null handle creates chercheMasqueV's file.
  EXPECT_FALSE(ws.exists("work\\aaaa.aaa"));
}

}  // namespace
