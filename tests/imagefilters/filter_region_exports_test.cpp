// filter.dll's white-region boxes and lens tints as a host calls them.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/imagefilters/filter_dll_fixture.h"
#include "tests/winharness/message_boxes.h"

namespace {

using filtertest::FilterDll;
using testimg::Rgb;

using Box = void(__cdecl*)(HBITMAP, int*, int*, int*, int*);
using BoxFrom = void(__cdecl*)(HBITMAP, int*, int*, int*, int*, int);
// As a host passes them: every argument in a 32-bit slot.
using Tint = HBITMAP(__cdecl*)(HBITMAP, int, int, COLORREF, int);
using MaskTint = HBITMAP(__cdecl*)(HBITMAP, HBITMAP, int, int, COLORREF, int);

constexpr Rgb kWhite = 0xFFFFFF, kPhoto = 0x6496C8;  // red 100, green 150, blue 200

// (xmin, ymin, xmax, ymax)
using Found = std::array<int, 4>;

// Fixture for the export tests: TearDown fails the test whenever the recorder in boxes holds any
// entry, and prints those entries through harness::describe.
class RegionExports : public FilterDll {
 protected:
  harness::MessageBoxRecorder boxes;
  void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes()); }

  // Runs one region export against a bitmap and returns its four outputs in the order xmin, ymin,
  // xmax, ymax.
  template <class Call>
  Found box_of(HBITMAP bitmap, Call call) {
    // -7 is a sentinel that no expected box in these tests contains, so an output the export never
    // wrote still reads -7 afterwards.
    Found f{-7, -7, -7, -7};
    call(bitmap, &f[0], &f[1], &f[2], &f[3]);
    return f;
  }

  // 40 x 20: white pixels at (5, 3) and (12, 15) in the left half and
  // (30, 8) in the right one, rows from the bottom.
  static dib::PackedDib three_whites() {
    auto img = testimg::filled(40, 20, kPhoto);
    for (auto [x, y] : {std::pair{5, 3}, std::pair{12, 15}, std::pair{30, 8}}) img.set(x, y, testimg::bgr(kWhite));
    return img;
  }
};

// Expected tint of one packed 0xRRGGBB pixel: each channel is (t * colour + 50 * pixel) / (t +
// 50), with integer division. For example, t 50, red 255 and pixel red 100 give (12750 + 5000) /
// 100 = 177.
Rgb blended(Rgb pixel, COLORREF colour, unsigned t) {
  const auto mix = [&](unsigned c, unsigned p) { return (t * c + 50 * p) / (t + 50); };
  return (mix(GetRValue(colour), (pixel >> 16) & 0xFF) << 16) | (mix(GetGValue(colour), (pixel >> 8) & 0xFF) << 8) |
         mix(GetBValue(colour), pixel & 0xFF);
}

// On a 40-wide picture, analyseImage only sees the whites left of column 20, analyseImageDroite
// only sees (30, 8), and analyseImageGlobal sees all three.
TEST_F(RegionExports, BoxesOfTheWhitePixelsByColumns) {
  win::Bitmap picture = harness::make_bitmap(three_whites());
  const HBITMAP b = picture.get();
  // The box the exports report when no white pixel lies in the columns they search.
  const Found none{1000, 1000, 0, 0};
  EXPECT_EQ(box_of(b, dll.entry<Box>("analyseImage")), (Found{5, 3, 12, 15}));
  EXPECT_EQ(box_of(b, dll.entry<Box>("analyseImageDroite")), (Found{30, 8, 30, 8}));
  EXPECT_EQ(box_of(b, dll.entry<Box>("analyseImageGlobal")), (Found{5, 3, 30, 15}));
  // Binds the extra column argument that the X variants take.
  auto from = [&](const char* name, int column) {
    return box_of(b,
                  [&](HBITMAP h, int* a, int* c, int* d, int* e) { dll.entry<BoxFrom>(name)(h, a, c, d, e, column); });
  };
  // Right of column 10 lie (12, 15) and (30, 8), so the box spans x 12 to 30 and y 8 to 15. Left
  // of it lies only (5, 3).
  EXPECT_EQ(from("analyseImageDroiteX", 10), (Found{12, 8, 30, 15}));
  EXPECT_EQ(from("analyseImageGaucheX", 10), (Found{5, 3, 5, 3}));
  EXPECT_EQ(from("analyseImageGaucheX", 0), none);
  // The column is clamped to the picture.
  EXPECT_EQ(from("analyseImageGaucheX", -5), none);
  // A huge column clamps to the width, so GaucheX covers every column and gives the global box. A
  // huge negative column does the same for DroiteX.
  EXPECT_EQ(from("analyseImageGaucheX", 1 << 30), (Found{5, 3, 30, 15}));
  EXPECT_EQ(from("analyseImageDroiteX", -(1 << 30)), (Found{5, 3, 30, 15}));
  // Column 40 is past the last column, so nothing lies to its right.
  EXPECT_EQ(from("analyseImageDroiteX", 40), none);
}

// Coordinates above 1000 are reported as they are. The wide picture's halves split near column
// 601, which puts both whites on the right and leaves analyseImage with the empty box.
TEST_F(RegionExports, BoxesOfPicturesLargerThanAThousandPixels) {
  const Found none{1000, 1000, 0, 0};
  auto from = [&](HBITMAP b, const char* name, int column) {
    return box_of(b,
                  [&](HBITMAP h, int* a, int* c, int* d, int* e) { dll.entry<BoxFrom>(name)(h, a, c, d, e, column); });
  };
  // 1203 x 3, white only at (1100, 1) and (1150, 0): all in the right half.
  auto wide = testimg::filled(1203, 3, kPhoto);
  wide.set(1100, 1, testimg::bgr(kWhite));
  wide.set(1150, 0, testimg::bgr(kWhite));
  win::Bitmap w = harness::make_bitmap(wide);
  EXPECT_EQ(box_of(w.get(), dll.entry<Box>("analyseImageGlobal")), (Found{1100, 0, 1150, 1}));
  EXPECT_EQ(box_of(w.get(), dll.entry<Box>("analyseImageDroite")), (Found{1100, 0, 1150, 1}));
  EXPECT_EQ(box_of(w.get(), dll.entry<Box>("analyseImage")), none);
  // Column 1120 separates the two whites: (1150, 0) lies to its right and (1100, 1) to its left.
  EXPECT_EQ(from(w.get(), "analyseImageDroiteX", 1120), (Found{1150, 0, 1150, 0}));
  EXPECT_EQ(from(w.get(), "analyseImageGaucheX", 1120), (Found{1100, 1, 1100, 1}));
  // 3 x 1100, white at rows 1050 and 1080.
  auto tall = testimg::filled(3, 1100, kPhoto);
  tall.set(0, 1050, testimg::bgr(kWhite));
  tall.set(2, 1080, testimg::bgr(kWhite));
  win::Bitmap t = harness::make_bitmap(tall);
  // At width 3, column 0 falls in the left half and column 2 in the right one, so each half sees
  // exactly one of the two whites.
  EXPECT_EQ(box_of(t.get(), dll.entry<Box>("analyseImageGlobal")), (Found{0, 1050, 2, 1080}));
  EXPECT_EQ(box_of(t.get(), dll.entry<Box>("analyseImage")), (Found{0, 1050, 0, 1050}));
  EXPECT_EQ(box_of(t.get(), dll.entry<Box>("analyseImageDroite")), (Found{2, 1080, 2, 1080}));
  // Nothing white in a large picture: the same answer as in a small one.
  win::Bitmap plain = harness::make_bitmap(testimg::filled(1203, 1100, kPhoto));
  // Even at 1203 x 1100, a picture with no white still reports 1000, 1000, 0, 0.
  EXPECT_EQ(box_of(plain.get(), dll.entry<Box>("analyseImageGlobal")), none);
}

// Neither a null handle nor a brush handle passed as a bitmap gives a picture, so every output
// keeps its -7.
TEST_F(RegionExports, BoxesLeaveTheirOutputsAloneWithoutAPicture) {
  win::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
  for (HBITMAP h : {static_cast<HBITMAP>(nullptr), reinterpret_cast<HBITMAP>(brush.get())}) {
    EXPECT_EQ(box_of(h, dll.entry<Box>("analyseImage")), (Found{-7, -7, -7, -7}));
    EXPECT_EQ(box_of(h, [&](HBITMAP p, int* a, int* c, int* d,
                            int* e) { dll.entry<BoxFrom>("analyseImageDroiteX")(p, a, c, d, e, 3); }),
              (Found{-7, -7, -7, -7}));
  }
  // A null output pointer: nothing is stored, nothing breaks.
  win::Bitmap picture = harness::make_bitmap(three_whites());
  int x = -7, y = -7, z = -7;
  dll.entry<Box>("analyseImageGlobal")(picture.get(), &x, nullptr, &y, &z);
  // x still reads -7 after the call: with one null pointer among the outputs, the export stores to
  // none of them, not even the first.
  EXPECT_EQ(x, -7);
}

// With top 7 and bottom 3, rows 4 to 7 are blended at weight 40; the rest keep kPhoto. Each row is
// checked at column 5.
TEST_F(RegionExports, TeinteVerreBlendsTheRowsOfTheBand) {
  const auto photo = testimg::filled(8, 12, kPhoto);
  const COLORREF colour = RGB(0x10, 0x20, 0x30);
  const auto out = run(photo, [&](HBITMAP b) { return dll.entry<Tint>("teinteVerre")(b, 7, 3, colour, 40); });
  ASSERT_EQ(out.size(), 96u);
  for (int y = 0; y < 12; ++y) {
    const Rgb expected = (y <= 7 && y > 3) ? blended(kPhoto, colour, 40) : kPhoto;
    EXPECT_EQ(out[y * 8 + 5], expected) << "row " << y;
  }
  // Pure red at density 50 halves each channel towards it.
  const auto red = run(photo, [&](HBITMAP b) { return dll.entry<Tint>("teinteVerre")(b, 7, 3, RGB(255, 0, 0), 50); });
  // Row 5 column 0 lies inside the band. Red gives (50 * 255 + 50 * 100) / 100 = 177, green 75,
  // blue 100.
  EXPECT_EQ(red[5 * 8], ((255u + 100) / 2 << 16) | (150u / 2 << 8) | 200u / 2);
}

// Checks every pixel of a 592 x 40 random picture. Row i / 592 is tinted when it lies in 5 to 30.
TEST_F(RegionExports, TeinteVerreOnAPhotoFollowsTheFormulaAtEveryPixel) {
  const auto photo = testimg::random(592, 40, 5);
  const COLORREF colour = RGB(0xC0, 0x40, 0x10);
  const auto in = testimg::pixels(photo);
  const auto out = run(photo, [&](HBITMAP b) { return dll.entry<Tint>("teinteVerre")(b, 30, 4, colour, 65); });
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const int row = static_cast<int>(i / 592);
    ASSERT_EQ(out[i], row <= 30 && row > 4 ? blended(in[i], colour, 65) : in[i]) << "pixel " << i;
  }
}

// The high halves 0x70000, 0x10000 and 0x50000 are dropped, so the call matches the plain 7, 3,
// 40.
TEST_F(RegionExports, RowAndDensityArgumentsAreReadAsSixteenBits) {
  const auto photo = testimg::filled(4, 12, kPhoto);
  auto tint = dll.entry<Tint>("teinteVerre");
  const auto wide =
      run(photo, [&](HBITMAP b) { return tint(b, 0x70000 + 7, 0x10000 + 3, RGB(0, 0, 255), 0x50000 + 40); });
  const auto plain = run(photo, [&](HBITMAP b) { return tint(b, 7, 3, RGB(0, 0, 255), 40); });
  EXPECT_EQ(wide, plain);
  // 0xFFFF is -1: rows 5 down to 0.
  const auto low = run(photo, [&](HBITMAP b) { return tint(b, 5, 0xFFFF, RGB(0, 0, 255), 40); });
  // Rows 0 and 5 are tinted and row 6 is not: the band reaches down to row 0 because the bottom is
  // -1.
  EXPECT_NE(low[0], kPhoto);
  EXPECT_NE(low[5 * 4], kPhoto);
  EXPECT_EQ(low[6 * 4], kPhoto);
}

// With bottom 0 the band comes from the whites. The highest white row, 9, becomes the top and the
// lowest, 2, the bottom, so rows 3 to 9 change and the top argument 5 is ignored.
TEST_F(RegionExports, TheBandFallsBackOnWhitePixelsThenOnTheHeight) {
  auto photo = testimg::filled(4, 12, kPhoto);
  photo.set(1, 9, testimg::bgr(kWhite));
  photo.set(2, 2, testimg::bgr(kWhite));
  const auto white_band =
      run(photo, [&](HBITMAP b) { return dll.entry<Tint>("teinteVerre")(b, 5, 0, RGB(0, 0, 0), 50); });
  for (int y = 0; y < 12; ++y) EXPECT_EQ(white_band[y * 4] != kPhoto, y <= 9 && y > 2) << "row " << y;
  const auto plain = testimg::filled(4, 12, kPhoto);
  const auto whole = run(plain, [&](HBITMAP b) { return dll.entry<Tint>("teinteVerre")(b, 0, 0, RGB(0, 0, 0), 50); });
  // With no white pixel, the band is the height 12 down to 0. Rows 1 to 11 change; row 0 is below
  // the band.
  for (int y = 0; y < 12; ++y) EXPECT_EQ(whole[y * 4] != kPhoto, y >= 1) << "row " << y;
}

// Density 10 over the 5 rows 9 to 5 steps by 10 / 5 = 2 per row, starting at the top row. Rows 4
// and 10 are outside the band.
TEST_F(RegionExports, DegradeVerreFadesFromTheTopOfTheBand) {
  const auto photo = testimg::filled(4, 12, kPhoto);
  const COLORREF colour = RGB(0x10, 0x20, 0x30);
  const auto out = run(photo, [&](HBITMAP b) { return dll.entry<Tint>("degradeVerre")(b, 9, 4, colour, 10); });
  const unsigned weights[5] = {10, 8, 6, 4, 2};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(out[(9 - k) * 4 + 1], blended(kPhoto, colour, weights[k])) << k;
  EXPECT_EQ(out[4 * 4], kPhoto);
  EXPECT_EQ(out[10 * 4], kPhoto);
}

TEST_F(RegionExports, MaskTintsOnlyWhereTheMaskIsWhite) {
  const auto photo = testimg::filled(6, 5, kPhoto);
  auto mask = testimg::filled(6, 5, 0);
  mask.set(2, 3, testimg::bgr(kWhite));
  // The blue byte alone decides, so this pixel counts as masked even though red and green are 0.
  mask.set(4, 2, testimg::bgr(0x0000FF));  // blue byte 255 is enough
  win::Bitmap mask_bitmap = harness::make_bitmap(mask);
  const COLORREF colour = RGB(0xF0, 0x10, 0x10);
  // Rows 4 to 2; the fade weighs row 3 at 30 - 30 / 3.
  for (const char* name : {"teinteVerre2", "degradeVerre2"}) {
    SCOPED_TRACE(name);
    const auto out =
        run(photo, [&](HBITMAP b) { return dll.entry<MaskTint>(name)(b, mask_bitmap.get(), 4, 1, colour, 30); });
    ASSERT_EQ(out.size(), 30u);
    for (int i = 0; i < 30; ++i) {
      // Row 3, column 2 is under the white mask pixel. teinteVerre2 blends it at the full 30;
      // degradeVerre2 uses the faded 20.
      if (i == 3 * 6 + 2) {
        EXPECT_EQ(out[i], blended(kPhoto, colour, std::string(name) == "teinteVerre2" ? 30 : 20)) << i;
      } else if (i == 2 * 6 + 4) {
        // Row 2, column 4 is under the blue-only mask pixel. It must change, but its exact value
        // is not checked.
        EXPECT_NE(out[i], kPhoto) << i;
      } else {
        EXPECT_EQ(out[i], kPhoto) << i;
      }
    }
  }
}

// A 6 x 4 mask holds 24 pixels, fewer than the photo's 30, so both mask exports return null. A
// null mask or a null photo also gives null.
TEST_F(RegionExports, ASmallerMaskOrNoPictureGivesNull) {
  win::Bitmap photo = harness::make_bitmap(testimg::filled(6, 5, kPhoto));
  win::Bitmap small = harness::make_bitmap(testimg::filled(6, 4, kWhite));
  for (const char* name : {"teinteVerre2", "degradeVerre2"}) {
    auto tint = dll.entry<MaskTint>(name);
    EXPECT_EQ(tint(photo.get(), small.get(), 4, 1, 0, 30), nullptr) << name;
    EXPECT_EQ(tint(photo.get(), nullptr, 4, 1, 0, 30), nullptr) << name;
    EXPECT_EQ(tint(nullptr, photo.get(), 4, 1, 0, 30), nullptr) << name;
  }
  for (const char* name : {"teinteVerre", "degradeVerre"})
    EXPECT_EQ(dll.entry<Tint>(name)(nullptr, 4, 1, 0, 30), nullptr);
}

}  // namespace
