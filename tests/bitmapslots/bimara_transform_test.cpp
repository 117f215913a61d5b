// Crop, grey, levelling, zoom, eye patches and the photo adjustment, seen
// in the slots, the returned bitmaps and on the test screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "tests/bitmapslots/bimara_fixture.h"
#include "tests/bitmapslots/test_window.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/host_bitmaps.h"
#include "tests/winharness/screenshot.h"

namespace bimaratest {
namespace {

using harness::HostBitmap;
using harness::HostKind;
using harness::KeptSelected;
using testimg::Rgb;

constexpr Rgb kGrey = 0x202020, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// The picture rotated as the library levels it: each pixel (j, i), rows
// from the bottom, from floor((C u - S v) / 1024) + cx and
// floor((S u + C v) / 1024) + cy, or the background colour.
dib::PackedDib rotated(const dib::PackedDib& p, int s, int c) {
  // The result starts as the background so that pixels whose source falls outside keep that
  // colour.
  auto out = testimg::filled(p.width(), p.height(), kBackground);
  // The centre uses integer halves: 41 x 31 turns about (20, 15).
  const int cx = p.width() / 2, cy = p.height() / 2;
  for (int i = 0; i < p.height(); ++i) {
    for (int j = 0; j < p.width(); ++j) {
      const double u = j - cx, v = i - cy;
      // floor, not truncation, so that a negative quotient such as -0.5 goes to -1 rather than 0.
      const int sx = static_cast<int>(std::floor((c * u - s * v) / 1024)) + cx;
      const int sy = static_cast<int>(std::floor((s * u + c * v) / 1024)) + cy;
      if (p.contains(sx, sy)) out.set(j, i, p.get(sx, sy));
    }
  }
  return out;
}

// A photo of 16 x 16 blocks of 37 x 31 pixels, each of its own colour.
constexpr int kBlockW = 37, kBlockH = 31;
Rgb block_colour(int bx, int by) {
  // Red is 16 bx + 8, green 16 by + 8 and blue 40 + bx + by, so each of the 16 x 16 blocks
  // differs: block (2, 3) is red 40, green 56, blue 45.
  return (static_cast<Rgb>(16 * bx + 8) << 16) | (static_cast<Rgb>(16 * by + 8) << 8) | static_cast<Rgb>(40 + bx + by);
}
dib::PackedDib block_photo(int width, int height) {
  auto p = testimg::filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.set(x, height - 1 - y, testimg::bgr(block_colour(x / kBlockW, y / kBlockH)));
  return p;
}

// What a pixel of a picture shows, rows from the top: a colour, or nothing
// for a point outside it.
using Scene = std::function<std::optional<Rgb>(int x, int y)>;

Scene photo_scene(int width, int height) {
  return [=](int x, int y) -> std::optional<Rgb> {
    // Points outside the photo give nothing, so expect_stretched skips points near its border.
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    return block_colour(x / kBlockW, y / kBlockH);
  };
}

// A picture's own pixels as a scene.
Scene picture_scene(dib::PackedDib picture) {
  // The scene holds its own copy of the picture, so it may outlive the argument.
  return [p = std::move(picture)](int x, int y) -> std::optional<Rgb> {
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height()) return std::nullopt;
    return top_down(p, x, y);
  };
}

// Checks the result of a stretch of the rectangle (sx, sy, sw, sh) of a
// scene onto (dx, dy, dw, dh) of the result, at the points where the
// colour is certain: every pixel the stretch may have taken shows it.
void expect_stretched(const dib::PackedDib& result, const Scene& scene, double sx, double sy, double sw, double sh,
                      int dx, int dy, int dw, int dh) {
  int checked = 0;
  // Sample points lie on a grid every 17 columns and 19 rows, starting 3 pixels in from the
  // corner.
  for (int y = dy + 3; y < dy + dh; y += 19) {
    for (int x = dx + 3; x < dx + dw; x += 17) {
      // The centre of the destination pixel maps back to the source: with sx 203, sw 185 and dw
      // 592, x 3 gives 203 + 3.5 * 185 / 592, about 204.09.
      const double fx = sx + (x - dx + 0.5) * sw / dw, fy = sy + (y - dy + 0.5) * sh / dh;
      std::optional<Rgb> seen;
      bool certain = true;
      // A point is checked only when the 3 x 3 source pixels around the mapped one all exist and
      // share a colour, so any rounding of the stretch still yields that colour.
      for (int ky = -1; ky <= 1 && certain; ++ky) {
        for (int kx = -1; kx <= 1 && certain; ++kx) {
          const auto c = scene(static_cast<int>(std::floor(fx)) + kx, static_cast<int>(std::floor(fy)) + ky);
          if (!c || (seen && *seen != *c)) certain = false;
          seen = c;
        }
      }
      if (!certain) continue;
      ++checked;
      ASSERT_EQ(testimg::describe(top_down(result, x, y)), testimg::describe(*seen)) << "at " << x << "," << y;
    }
  }
  // At least half the grid must have been checked: for 592 x 496 that is 592 * 496 / 323 / 2 = 454
  // points.
  EXPECT_GT(checked, dw * dh / (17 * 19) / 2) << "too few points checked";
}

// The 592 x 496 block photo re-centred on the pupils (500, 400) and
// (600, 400): the photo from (254, 152) on is drawn at the corner so that
// the first pupil comes to (246, 248); right of x 338 and below y 344 lies
// the background.
Scene recentred_photo() {
  return [photo_at = photo_scene(592, 496)](int x, int y) -> std::optional<Rgb> {
    if (x < 0 || y < 0 || x >= 592 || y >= 496) return std::nullopt;
    // 338 = 592 - 254 and 344 = 496 - 152: there the shifted photo runs out.
    if (x >= 338 || y >= 344) return kBackground;
    return photo_at(x + 254, y + 152);
  };
}

class BimaraTransform : public BimaraTest {
 protected:
  // The window is the size of the 592 x 496 block photo.
  TestWindow window{{0, 0, 592, 496}};
  // Each call takes a new context, so that a test can tell whether the library released it.
  HDC dc() const { return GetDC(window.get()); }
};

TEST_F(BimaraTransform, CropBmpKeepsTheRectangleInTheSameSlot) {
  const auto picture = testimg::random(20, 10, 1);
  // 16-bit values, and 32-bit ones whose upper halves do not count.
  const unsigned short l = 2, t = 3, r = 12, b = 8;
  // The low halves of these values are 2, 3, 12 and 8; on little-endian Windows they are the
  // 16-bit words at even positions, which low, low + 2, low + 4 and low + 6 point to.
  const std::uint32_t wide[4] = {0x10002, 0x20003, 0xFFFF000C, 0x00050008};
  const auto* low = reinterpret_cast<const unsigned short*>(wide);
  for (const auto& corners : {std::array{&l, &t, &r, &b}, std::array{low, low + 2, low + 4, low + 6}}) {
    // Each pass loads a fresh copy, so the two passes use slots 0 and 1.
    const unsigned short index = static_cast<unsigned short>(load(picture));
    SCOPED_TRACE(index);
    EXPECT_EQ(BIMARA_ENTRY(CropBmp)(index, corners[0], corners[1], corners[2], corners[3]), index);
    const auto kept = slot_picture(index);
    ASSERT_TRUE(kept);
    EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(crop(picture, 2, 3, 12, 8)));
  }
}

TEST_F(BimaraTransform, CropBmpWithNothingToCropToKeepsTheBitmap) {
  const auto picture = testimg::random(20, 10, 3);
  const unsigned short index = static_cast<unsigned short>(load(picture));
  auto crop_bmp = BIMARA_ENTRY(CropBmp);
  const unsigned short two = 2, five = 5, eight = 8, twelve = 12;
  // A zero or negative width or height, or a null corner, leaves the bitmap as it was, answers the
  // index and shows no box.
  EXPECT_EQ(crop_bmp(index, &five, &two, &five, &eight), index) << "no width";
  EXPECT_EQ(crop_bmp(index, &twelve, &two, &two, &eight), index) << "right of left";
  EXPECT_EQ(crop_bmp(index, &two, &eight, &twelve, &two), index) << "bottom above top";
  EXPECT_EQ(crop_bmp(index, nullptr, &two, &twelve, &eight), index);
  EXPECT_EQ(crop_bmp(index, &two, &two, &twelve, nullptr), index);
  const auto kept = slot_picture(index);
  ASSERT_TRUE(kept);
  EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(picture));
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, CropBmpTakesTheSlotItIsGivenEvenWithNothingToCropTo) {
  // Slots 0 and 1 are free; a crop of either marks it used, with or
  // without a rectangle to crop to, so loads go on at slot 2.
  const unsigned short two = 2, five = 5, eight = 8;
  EXPECT_EQ(BIMARA_ENTRY(CropBmp)(0, &two, &two, &five, &eight), 0u);
  EXPECT_EQ(BIMARA_ENTRY(CropBmp)(1, &five, &two, &two, &eight), 1u);
  EXPECT_EQ(load(testimg::random(4, 4, 2)), 2u);
  // The cropped slot 1 held no bitmap, so DeletehBmp answers 0 but frees it, and the next load
  // gets 1.
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(1), 0);
  EXPECT_EQ(load(testimg::random(4, 4, 2)), 1u);
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, CropBmpTakesEverySlotButNotSixty) {
  const unsigned short zero = 0, two = 2;
  EXPECT_EQ(BIMARA_ENTRY(CropBmp)(59, &zero, &zero, &two, &two), 59u);
  EXPECT_EQ(take_boxes(), Boxes{});
  // Slot 60 is refused: the crop answers 0 and shows kNoSuchSlot.
  EXPECT_EQ(BIMARA_ENTRY(CropBmp)(60, &zero, &zero, &two, &two), 0u);
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
}

TEST_F(BimaraTransform, NiveauGrisTurnsTheSlotGrey) {
  // Three pixels a row: rows are padded.
  const auto picture = testimg::from_rows({{0x1F140A, 0xFFFFFE, 0x000002}, {0x000000, 0x102030, 0x030303}});
  const unsigned short index = static_cast<unsigned short>(load(picture));
  EXPECT_EQ(BIMARA_ENTRY(NiveauGris)(index), index);
  const auto grey = slot_picture(index);
  ASSERT_TRUE(grey);
  // (10 + 20 + 31) / 3 = 20, (254 + 255 + 255) / 3 = 254, 2 / 3 = 0, 96 / 3 = 32
  EXPECT_EQ(testimg::pixels(*grey), (std::vector<Rgb>{0x000000, 0x202020, 0x030303, 0x141414, 0xFEFEFE, 0x000000}));
  // Index 60 answers 0 with one kNoSuchSlot box.
  EXPECT_EQ(BIMARA_ENTRY(NiveauGris)(60), 0u);
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
}

TEST_F(BimaraTransform, RotationBmpLevelsIntoTheNextSlotAndDrawsIt) {
  const auto picture = testimg::random(41, 31, 4);
  ASSERT_EQ(load(picture), 0u);
  HDC target = dc();
  // (100, 200) to (300, 210): 28 tenths, sine -49 and cosine 1022 in 1024ths.
  EXPECT_EQ(BIMARA_ENTRY(RotationBmp)(window.get(), target, 0, 300, 210, 100, 200), 1u);
  // RotationBmp draws with the context but does not release it.
  EXPECT_TRUE(still_held(window.get(), target));
  const auto levelled = slot_picture(1);
  ASSERT_TRUE(levelled);
  const auto expected = rotated(picture, -49, 1022);
  EXPECT_EQ(testimg::pixels(*levelled), testimg::pixels(expected));
  // The point (0, 30) from the top maps outside the source once turned, so it keeps the
  // background.
  EXPECT_EQ(top_down(*levelled, 0, 30), kBackground) << "the bottom-left corner is uncovered";
  // The levelled picture is drawn at the window's top-left corner at its own 41 x 31 size.
  const auto shot = screen({0, 0, 41, 31});
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::pixels(*shot), testimg::pixels(expected));
  const auto original = slot_picture(0);
  ASSERT_TRUE(original);
  // The source slot keeps the original picture.
  EXPECT_EQ(testimg::pixels(*original), testimg::pixels(picture));
}

TEST_F(BimaraTransform, RotationBmpOfLevelPointsLeavesTheNextSlotEmpty) {
  load(testimg::random(10, 10, 5));
  load(testimg::random(10, 10, 6));
  EXPECT_EQ(BIMARA_ENTRY(RotationBmp)(window.get(), dc(), 0, 100, 200, 300, 200), 1u);
  // Level points leave slot 1 without a bitmap, so its second picture is gone and DeletehBmp
  // answers 0.
  EXPECT_FALSE(slot_picture(1)) << "its old bitmap was replaced by none";
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(1), 0);
}

TEST_F(BimaraTransform, RotationAndZoomRefuseTheLastSlot) {
  const unsigned short zero = 0, two = 2;
  // Both need the slot after the one given, and slot 59 has none, so each answers 0 with
  // kNoSuchSlot.
  EXPECT_EQ(BIMARA_ENTRY(RotationBmp)(window.get(), dc(), 59, 0, 0, 10, 10), 0u);
  EXPECT_EQ(BIMARA_ENTRY(ZoomBmp)(window.get(), dc(), 59, &zero, &zero, &two, &two), 0u);
  EXPECT_EQ(take_boxes(), (Boxes{kNoSuchSlot, kNoSuchSlot}));
  // From slot 58 the result goes to 59, which is allowed.
  EXPECT_EQ(BIMARA_ENTRY(RotationBmp)(window.get(), dc(), 58, 0, 0, 10, 0), 59u);
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, RotationBitmpReturnsTheLevelledBitmap) {
  const auto picture = testimg::random(41, 31, 7);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  HDC target = dc();
  win::Bitmap levelled(BIMARA_ENTRY(RotationBitmp)(window.get(), target, bitmap.get(), 100, 200, 300, 190));
  EXPECT_TRUE(still_held(window.get(), target));
  ASSERT_TRUE(levelled);
  const auto pixels = harness::read_bitmap(levelled.get());
  ASSERT_TRUE(pixels);
  // The second point lies lower on the screen this time, so the sine changes sign to 49.
  EXPECT_EQ(testimg::pixels(*pixels), testimg::pixels(rotated(picture, 49, 1022)));  // -28 tenths
  // The bitmap given stays valid: RotationBitmp does not delete it.
  EXPECT_TRUE(harness::is_bitmap(bitmap.get()));
  // Level points give no bitmap.
  EXPECT_EQ(BIMARA_ENTRY(RotationBitmp)(window.get(), dc(), bitmap.get(), 0, 5, 10, 5), nullptr);
}

TEST_F(BimaraTransform, ZoomBmpShowsTheCropOverTheWindowAndKeepsItInTheNextSlot) {
  TestWindow small({0, 0, 200, 100});
  auto halves = testimg::filled(40, 20, kRed);
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) halves.set(x, y, testimg::bgr(kBlue));
  const unsigned short index = static_cast<unsigned short>(load(halves));
  const unsigned short l = 10, t = 5, r = 30, b = 15;
  HDC target = GetDC(small.get());
  // ZoomBmp answers the source index and keeps the crop in the slot after it.
  EXPECT_EQ(BIMARA_ENTRY(ZoomBmp)(small.get(), target, index, &l, &t, &r, &b), index);
  // Unlike RotationBmp, ZoomBmp releases the context it drew with.
  EXPECT_FALSE(still_held(small.get(), target));
  const auto kept = slot_picture(index + 1u);
  ASSERT_TRUE(kept);
  EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(crop(halves, 10, 5, 30, 15)));
  // The 20 x 10 crop fills the 200 x 100 window, ten pixels a pixel: x below 100 shows red, from
  // 100 on blue.
  EXPECT_EQ(small.pixel(5, 5), kRed);
  EXPECT_EQ(small.pixel(95, 95), kRed);
  EXPECT_EQ(small.pixel(105, 5), kBlue);
  EXPECT_EQ(small.pixel(195, 95), kBlue);

  // A null corner leaves the slot after the source holding the earlier crop.
  EXPECT_EQ(BIMARA_ENTRY(ZoomBmp)(small.get(), GetDC(small.get()), index, nullptr, &t, &r, &b), index);
  EXPECT_TRUE(slot_picture(index + 1u)) << "nothing read, nothing changed";
}

TEST_F(BimaraTransform, ZoomWithNothingToZoomIntoDrawsNothingAndKeepsTheNextSlot) {
  TestWindow small({0, 0, 200, 100});
  small.fill(kGreen);
  const auto picture = testimg::random(40, 20, 9);
  const auto next_picture = testimg::random(6, 4, 10);
  const unsigned short index = static_cast<unsigned short>(load(picture));
  ASSERT_EQ(load(next_picture), index + 1u);
  const unsigned short two = 2, five = 5, eight = 8, twelve = 12;
  struct Row {
    const char* name;
    const unsigned short *l, *t, *r, *b;
  };
  for (const Row& row :
       {Row{"no width", &five, &two, &five, &eight}, Row{"right of left", &twelve, &two, &two, &eight},
        Row{"no height", &two, &eight, &twelve, &eight}, Row{"bottom above top", &two, &eight, &twelve, &two},
        Row{"no pointer", &two, nullptr, &twelve, &eight}}) {
    SCOPED_TRACE(row.name);
    HDC target = GetDC(small.get());
    EXPECT_EQ(BIMARA_ENTRY(ZoomBmp)(small.get(), target, index, row.l, row.t, row.r, row.b), index);
    // ZoomBitmp with no bitmap gives none.
    EXPECT_EQ(BIMARA_ENTRY(ZoomBitmp)(small.get(), target, nullptr, row.l, row.t, row.r, row.b), nullptr);
    // Nothing was drawn, so the context was not released.
    EXPECT_TRUE(still_held(small.get(), target)) << "nothing was drawn, so the context is the caller's";
    EXPECT_EQ(take_boxes(), Boxes{});
    const auto kept = slot_picture(index + 1u);
    ASSERT_TRUE(kept);
    EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(next_picture));
  }
  EXPECT_EQ(small.pixel(100, 50), kGreen);

  // A free next slot is taken all the same, as by any zoom.
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(static_cast<unsigned short>(index + 1)), 1);
  HDC target = GetDC(small.get());
  EXPECT_EQ(BIMARA_ENTRY(ZoomBmp)(small.get(), target, index, &five, &two, &five, &eight), index);
  // Released here because ZoomBmp did not draw and so did not release it.
  ReleaseDC(small.get(), target);
  EXPECT_EQ(load(picture), index + 2u);
}

TEST_F(BimaraTransform, ZoomBitmpReturnsTheCrop) {
  TestWindow small({0, 0, 200, 100});
  const auto picture = testimg::random(40, 20, 8);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  const unsigned short l = 10, t = 5, r = 30, b = 15;
  win::Bitmap zoomed(BIMARA_ENTRY(ZoomBitmp)(small.get(), GetDC(small.get()), bitmap.get(), &l, &t, &r, &b));
  ASSERT_TRUE(zoomed);
  const auto pixels = harness::read_bitmap(zoomed.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(testimg::pixels(*pixels), testimg::pixels(crop(picture, 10, 5, 30, 15)));
  // The window's corner shows the crop's first pixel, (10, 5) of the picture.
  EXPECT_EQ(small.pixel(5, 5), top_down(picture, 10, 5));
  EXPECT_TRUE(harness::is_bitmap(bitmap.get()));
}

TEST_F(BimaraTransform, ZoomBitmpCropsEveryKindOfHostBitmap) {
  TestWindow small({0, 0, 200, 100});
  struct Row {
    const char* name;
    HostKind kind;
    bool kept_selected;
  };
  const Row rows[] = {
      {"24-bit DIB section", HostKind::kSection24, false},
      {"16-bit DIB section", HostKind::kSection16, false},
      {"8-bit DIB section", HostKind::kSection8, false},
      {"24-bit device-dependent bitmap", HostKind::kDeviceDependent24, false},
      {"24-bit DIB section kept selected", HostKind::kSection24, true},
      {"screen bitmap kept selected", HostKind::kScreen, true},
      {"screen bitmap", HostKind::kScreen, false},
  };
  const unsigned short l = 10, t = 5, r = 30, b = 15;
  // One row per call, so that a failure stops only its own checks.
  const auto check = [&](const Row& row, std::uint32_t seed) {
    HostBitmap host = harness::make_host_bitmap(row.kind, testimg::random(40, 20, seed));
    ASSERT_TRUE(host.bitmap);
    const auto before = harness::read_bitmap(host.bitmap.get());
    ASSERT_TRUE(before);
    ASSERT_EQ(testimg::pixels(*before), testimg::pixels(host.expected));
    small.fill(kGreen);
    win::Bitmap zoomed;
    {
      // The bitmap is kept selected only for the ZoomBitmp call; the scope ends that before the
      // bitmap is read back.
      std::optional<KeptSelected> held;
      if (row.kept_selected) {
        held.emplace(host.bitmap.get());
        ASSERT_TRUE(held->selected());
      }
      zoomed.reset(BIMARA_ENTRY(ZoomBitmp)(small.get(), GetDC(small.get()), host.bitmap.get(), &l, &t, &r, &b));
    }
    ASSERT_TRUE(zoomed);
    // The crop keeps the depth of the host's bitmap.
    EXPECT_EQ(harness::depth_of(zoomed.get()), harness::depth_of(host.bitmap.get()));
    const auto pixels = harness::read_bitmap(zoomed.get());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(testimg::pixels(*pixels), testimg::pixels(crop(host.expected, 10, 5, 30, 15)));
    // The 20 x 10 crop over the 200 x 100 window: ten pixels a pixel.
    EXPECT_EQ(small.pixel(5, 5), top_down(host.expected, 10, 5));
    // Window point (x, y) shows crop pixel (x / 10, y / 10), that is picture pixel (10 + x / 10, 5
    // + y / 10): (105, 45) gives (20, 9) and (195, 95) gives (29, 14).
    EXPECT_EQ(small.pixel(105, 45), top_down(host.expected, 20, 9));
    EXPECT_EQ(small.pixel(195, 95), top_down(host.expected, 29, 14));
    const auto after = harness::read_bitmap(host.bitmap.get());
    ASSERT_TRUE(after);
    // The host's bitmap must come out byte for byte as it went in, selected or not.
    EXPECT_EQ(after->bytes(), before->bytes()) << "the host's bitmap changed";
  };
  std::uint32_t seed = 30;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    check(row, seed++);
  }
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, EcartPupilleBmpMovesTheEyePatchesApart) {
  auto photo = testimg::filled(592, 496, kGrey);
  // The red patch spans x 160 to 239 and the blue one 360 to 439, both y 230 to 269 from the top,
  // around the pupils (200, 250) and (400, 250).
  for (int y = 230; y < 270; ++y) {
    for (int x = 160; x < 240; ++x) photo.set(x, 495 - y, testimg::bgr(kRed));
    for (int x = 360; x < 440; ++x) photo.set(x, 495 - y, testimg::bgr(kBlue));
  }
  const unsigned short index = static_cast<unsigned short>(load(photo));
  HDC target = dc();
  EXPECT_EQ(BIMARA_ENTRY(EcartPupilleBmp)(window.get(), target, index, 200, 250, 400, 250, 10), index);
  // EcartPupilleBmp releases the context it drew with.
  EXPECT_FALSE(still_held(window.get(), target));
  const auto moved = slot_picture(index);
  ASSERT_TRUE(moved);
  // Each patch moved 10 pixels outward; what they uncovered keeps its colour.
  struct Row {
    int x, y;
    Rgb colour;
  };
  // The red patch now starts at 150 and the blue one ends at 449; red still reaches 239 and blue
  // starts at 360 because the uncovered strips keep their colour. The rows stay 230 to 269.
  for (const Row& r : {Row{149, 250, kGrey}, Row{150, 250, kRed}, Row{239, 250, kRed}, Row{240, 250, kGrey},
                       Row{359, 250, kGrey}, Row{360, 250, kBlue}, Row{449, 250, kBlue}, Row{450, 250, kGrey},
                       Row{155, 229, kGrey}, Row{155, 230, kRed}, Row{155, 269, kRed}, Row{155, 270, kGrey}}) {
    EXPECT_EQ(testimg::describe(top_down(*moved, r.x, r.y)), testimg::describe(r.colour)) << r.x << "," << r.y;
  }
  const auto shot = window.shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::pixels(*shot), testimg::pixels(*moved)) << "shown over the window";
}

TEST_F(BimaraTransform, EcartPupilleBmpKeepsTheEyePointsInsideThePhoto) {
  // x1 = 10 counts as 66: the patch spans x 26 to 105. Columns 26 to 31
  // are marked; moved 6 to the left they land on 20 to 25.
  auto photo = testimg::filled(592, 496, kGrey);
  for (int y = 230; y < 270; ++y)
    for (int x = 26; x < 32; ++x) photo.set(x, 495 - y, testimg::bgr(kGreen));
  const unsigned short index = static_cast<unsigned short>(load(photo));
  // A shift of 6, with the first pupil at x 10, which the library treats as 66.
  EXPECT_EQ(BIMARA_ENTRY(EcartPupilleBmp)(window.get(), dc(), index, 10, 250, 400, 250, 6), index);
  const auto moved = slot_picture(index);
  ASSERT_TRUE(moved);
  EXPECT_EQ(top_down(*moved, 19, 250), kGrey);
  EXPECT_EQ(top_down(*moved, 20, 250), kGreen);
  EXPECT_EQ(top_down(*moved, 25, 250), kGreen);
  EXPECT_EQ(top_down(*moved, 26, 250), kGrey) << "covered by the patch's column 32";
}

TEST_F(BimaraTransform, AjustBmpZoomsIntoTheMiddleWhenThePupilsAreTooClose) {
  // pd 64 at 0.2 mm a pixel is 319 pixels, the pupils 100 apart: the
  // central 185 x 155 pixels from (203, 170) fill the 592 x 496 area.
  const unsigned short index = static_cast<unsigned short>(load(block_photo(592, 496)));
  HDC target = dc();
  // The area is the whole 592 x 496 window, the pupils 100 apart, pd 64, mode 0 and 0.2 mm a
  // pixel.
  EXPECT_EQ(BIMARA_ENTRY(AjustBmp)(window.get(), target, index, 0, 0, 592, 496, 200, 250, 300, 250, 64, 0, 0, 0.2f),
            index);
  // AjustBmp releases the context it drew with.
  EXPECT_FALSE(still_held(window.get(), target));
  const auto adjusted = slot_picture(index);
  ASSERT_TRUE(adjusted);
  ASSERT_EQ(adjusted->width(), 592);
  ASSERT_EQ(adjusted->height(), 496);
  // 185 and 155 match 592 * 100 / 319 and 496 * 100 / 319 rounded down, and the corner (203, 170)
  // half of what is left, (592 - 185) / 2 and (496 - 155) / 2 rounded down.
  expect_stretched(*adjusted, photo_scene(592, 496), 203, 170, 185, 155, 0, 0, 592, 496);
  const auto shot = window.shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::pixels(*shot), testimg::pixels(*adjusted)) << "the result is what the window shows";
  harness::save_screenshot(window.get(), "bimara_ajustbmp_zoom");
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, AjustBitmpLevelsThePhotoAndDeletesTheBitmapGiven) {
  // Pupils (200, 250) and (300, 260): 57 tenths of a degree.
  HBITMAP photo = harness::make_bitmap(block_photo(592, 496)).release();
  HDC target = dc();
  win::Bitmap adjusted(
      BIMARA_ENTRY(AjustBitmp)(window.get(), target, photo, 0, 0, 592, 496, 200, 250, 300, 260, 64, 0, 0, 0.2f));
  EXPECT_FALSE(still_held(window.get(), target));
  EXPECT_FALSE(harness::is_bitmap(photo)) << "the bitmap given is deleted";
  ASSERT_TRUE(adjusted);
  const auto pixels = harness::read_bitmap(adjusted.get());
  ASSERT_TRUE(pixels);
  // The levelled picture: the photo turned about (296, 248) with
  // theta = -57 * 3.14 / 1800.
  const double theta = -57 * 3.14 / 1800;
  // Sine and cosine in 1024ths, truncated toward zero, as rotated takes them.
  const int s = static_cast<int>(1024 * std::sin(theta)), c = static_cast<int>(1024 * std::cos(theta));
  const Scene levelled = picture_scene(rotated(block_photo(592, 496), s, c));
  // The levelled photo then gets the same central zoom as with level pupils.
  expect_stretched(*pixels, levelled, 203, 170, 185, 155, 0, 0, 592, 496);
  harness::save_screenshot(window.get(), "bimara_ajustbitmp_levelled");
}

TEST_F(BimaraTransform, AjustBmpRecentresOnThePupilsInModeOne) {
  const unsigned short index = static_cast<unsigned short>(load(block_photo(592, 496)));
  // The argument before the scale, here 1, selects the re-centring on the pupils.
  EXPECT_EQ(BIMARA_ENTRY(AjustBmp)(window.get(), dc(), index, 0, 0, 592, 496, 500, 400, 600, 400, 64, 0, 1, 0.2f),
            index);
  const auto adjusted = slot_picture(index);
  ASSERT_TRUE(adjusted);
  expect_stretched(*adjusted, recentred_photo(), 203, 170, 185, 155, 0, 0, 592, 496);
  // x 570 lies right of 338, where the shifted photo has run out.
  EXPECT_EQ(top_down(*adjusted, 570, 250), kBackground);
  harness::save_screenshot(window.get(), "bimara_ajustbmp_recentred");
}

TEST_F(BimaraTransform, AjustBitmpRecentresAHostsDibSection) {
  HostBitmap host = harness::make_host_bitmap(HostKind::kSection24, block_photo(592, 496));
  ASSERT_TRUE(host.bitmap);
  // release() as above: AjustBitmp deletes the bitmap it is given.
  HBITMAP photo = host.bitmap.release();
  win::Bitmap adjusted(
      BIMARA_ENTRY(AjustBitmp)(window.get(), dc(), photo, 0, 0, 592, 496, 500, 400, 600, 400, 64, 0, 1, 0.2f));
  EXPECT_FALSE(harness::is_bitmap(photo)) << "the bitmap given is deleted";
  ASSERT_TRUE(adjusted);
  const auto pixels = harness::read_bitmap(adjusted.get());
  ASSERT_TRUE(pixels);
  expect_stretched(*pixels, recentred_photo(), 203, 170, 185, 155, 0, 0, 592, 496);
  EXPECT_EQ(top_down(*pixels, 570, 250), kBackground);
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTransform, AjustBmpShrinksIntoAnAreaAtTheCornerGiven) {
  // A 400 x 300 area at (50, 40) of an 800 x 600 window; pupils 200 apart
  // for 160 pixels: the picture is drawn at 320 x 240, centred in the area.
  TestWindow large({0, 0, 800, 600});
  const unsigned short index = static_cast<unsigned short>(load(block_photo(400, 300)));
  HDC target = GetDC(large.get());
  // The area at (50, 40) is 400 x 300; pd 40 at 0.25 mm a pixel is 160 pixels for pupils 200
  // apart, so 400 and 300 shrink to 320 and 240, leaving margins of 40 and 30.
  EXPECT_EQ(BIMARA_ENTRY(AjustBmp)(large.get(), target, index, 50, 40, 400, 300, 100, 150, 300, 150, 40, 0, 0, 0.25f),
            index);
  EXPECT_FALSE(still_held(large.get(), target));
  const auto adjusted = slot_picture(index);
  ASSERT_TRUE(adjusted);
  ASSERT_EQ(adjusted->width(), 400);
  ASSERT_EQ(adjusted->height(), 300);
  for (const auto& [x, y] :
       {std::pair{10, 150}, {38, 150}, {362, 150}, {390, 150}, {200, 10}, {200, 28}, {200, 272}, {200, 290}}) {
    EXPECT_EQ(testimg::describe(top_down(*adjusted, x, y)), testimg::describe(kBackground)) << x << "," << y;
  }
  // The photo was stretched over the 800 x 600 window first; the area's
  // 400 x 300 of that, its top-left quarter, is what is shrunk.
  expect_stretched(*adjusted, photo_scene(400, 300), 0, 0, 200, 150, 40, 30, 320, 240);
  // The background fills stay inside the area: left of it and below it the
  // window still shows the stretched photo.
  EXPECT_NE(large.pixel(45, 150), kBackground);
  EXPECT_NE(large.pixel(200, 345), kBackground);
  EXPECT_EQ(large.pixel(55, 150), kBackground);
}

TEST_F(BimaraTransform, AdjustmentsThatWouldDivideByZeroChangeNothing) {
  const auto photo = block_photo(592, 496);
  const unsigned short index = static_cast<unsigned short>(load(photo));
  window.fill(kGreen);
  struct Row {
    const char* name;
    unsigned short a, b;
    float k;
  };
  // A zero or NaN scale and a zero width or height each leave the slot and the window untouched
  // and the context with the caller.
  for (const Row& r : {Row{"scale 0", 592, 496, 0.0f}, Row{"scale not a number", 592, 496, std::nanf("")},
                       Row{"no width", 0, 496, 0.2f}, Row{"no height", 592, 0, 0.2f}}) {
    SCOPED_TRACE(r.name);
    HDC target = dc();
    EXPECT_EQ(BIMARA_ENTRY(AjustBmp)(window.get(), target, index, 0, 0, r.a, r.b, 200, 250, 300, 250, 64, 0, 0, r.k),
              index);
    EXPECT_TRUE(still_held(window.get(), target));
    const auto kept = slot_picture(index);
    ASSERT_TRUE(kept);
    EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(photo));
  }
  EXPECT_EQ(window.pixel(300, 300), kGreen) << "nothing was drawn";

  win::Bitmap own = harness::make_bitmap(photo);
  // With a zero scale AjustBitmp returns the bitmap it was given and does not delete it.
  EXPECT_EQ(BIMARA_ENTRY(AjustBitmp)(window.get(), dc(), own.get(), 0, 0, 592, 496, 200, 250, 300, 250, 64, 0, 0, 0.0f),
            own.get());
  EXPECT_TRUE(harness::is_bitmap(own.get())) << "the caller keeps the bitmap";
  // Slot 60 answers 0 with a single kNoSuchSlot box, the only box of the test.
  EXPECT_EQ(BIMARA_ENTRY(AjustBmp)(window.get(), dc(), 60, 0, 0, 592, 496, 200, 250, 300, 250, 64, 0, 0, 0.2f), 0u);
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
}

}  // namespace
}  // namespace bimaratest
