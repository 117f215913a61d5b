/*
 * Tests adjust::plan, which maps an Input to l, hd, w, h, source, destination and area rectangles
 * and recentring offsets, or to nothing when the numbers cannot be used. photo fixes a and b at
 * 592 and 496 and sets two points, pd and k. l is pd / k truncated, hd comes from x2 - x1, and w
 * and h are a and b times l / hd. When w exceeds a, a centred source piece fills the whole area;
 * otherwise the whole photo is drawn centred and smaller. Arithmetic wraps like 32-bit integers.
 */
#include "bitmapslots/photo_adjust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using adjust::Rect;

// x0, y0 and mode keep the values Input starts with; tests that need them set them afterwards.
adjust::Input photo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t pd, float k) {
  adjust::Input in;
  in.a = 592;
  in.b = 496;
  in.x1 = x1;
  in.y1 = y1;
  in.x2 = x2;
  in.y2 = y2;
  in.pd = pd;
  in.k = k;
  return in;
}

TEST(PhotoAdjust, ZoomsIntoTheMiddleWhenThePupilsAreTooClose) {
  // 64 / 0.2f = 319.99999 (the float is slightly above 0.2): l = 319.
  // W = 592 * 319 / 100 = 1888, H = 496 * 319 / 100 = 1582;
  // sw = 350464 / 1888 = 185, sh = 246016 / 1582 = 155;
  // sx = (592 - 185) / 2 = 203, sy = (496 - 155) / 2 = 170.
  const auto p = adjust::plan(photo(200, 250, 300, 250, 64, 0.2f));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->l, 319);
  EXPECT_EQ(p->hd, 100);
  EXPECT_EQ(p->w, 1888);
  EXPECT_EQ(p->h, 1582);
  // Rects read left, top, right, bottom: 203 + 185 = 388 and 170 + 155 = 325.
  EXPECT_EQ(p->source, (Rect{203, 170, 388, 325}));
  EXPECT_EQ(p->destination, (Rect{0, 0, 592, 496}));
  EXPECT_EQ(p->area, (Rect{0, 0, 592, 496}));
  EXPECT_FALSE(p->recentre);
}

TEST(PhotoAdjust, ShrinksAndCentresWhenThePupilsAreTooFarApart) {
  // l = 40 / 0.25 = 160, hd = 200: W = 592 * 160 / 200 = 473, H = 396;
  // dx = (592 - 473) / 2 = 59, dy = (496 - 396) / 2 = 50.
  const auto p = adjust::plan(photo(100, 250, 300, 250, 40, 0.25f));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->w, 473);
  EXPECT_EQ(p->h, 396);
  EXPECT_EQ(p->source, (Rect{0, 0, 592, 496}));
  EXPECT_EQ(p->destination, (Rect{59, 50, 532, 446}));
}

TEST(PhotoAdjust, AreasLieAtTheCornerGiven) {
  auto in = photo(100, 250, 300, 250, 40, 0.25f);
  in.x0 = 10;
  in.y0 = 20;
  const auto shrunk = adjust::plan(in);
  ASSERT_TRUE(shrunk);
  // The area is the 592 by 496 rectangle moved to the corner; a shrink moves its centred
  // destination by the same (10, 20), while the source stays the whole photo.
  EXPECT_EQ(shrunk->area, (Rect{10, 20, 602, 516}));
  EXPECT_EQ(shrunk->destination, (Rect{69, 70, 542, 466}));
  EXPECT_EQ(shrunk->source, (Rect{0, 0, 592, 496}));

  in = photo(200, 250, 300, 250, 64, 0.2f);
  in.x0 = 10;
  in.y0 = 20;
  const auto zoomed = adjust::plan(in);
  ASSERT_TRUE(zoomed);
  // In a zoom the destination is the whole area, so it moves with the corner while the source
  // piece does not.
  EXPECT_EQ(zoomed->destination, (Rect{10, 20, 602, 516}));
  EXPECT_EQ(zoomed->source, (Rect{203, 170, 388, 325}));
}

TEST(PhotoAdjust, RecentringBringsTheFirstPupilToTheMiddle) {
  struct Row {
    std::int32_t x0, y0, x1, y1;
    std::int32_t cut_x, cut_y, place_x, place_y;
  };
  // hd = 100: the first pupil goes to ((592 - 100) / 2, 496 / 2) = (246, 248)
  // of the area; a pupil beyond that cuts the photo instead.
  for (const Row& r :
       {Row{0, 0, 200, 200, 0, 0, 46, 48}, Row{0, 0, 300, 300, 54, 52, 0, 0}, Row{10, 20, 200, 200, 0, 0, 56, 68},
        Row{10, 20, 300, 300, 54, 52, 10, 20}, Row{0, 0, 246, 248, 0, 0, 0, 0}}) {
    // At (200, 200) the photo is placed 246 - 200 = 46 and 248 - 200 = 48 in; at (300, 300) it is
    // cut by 54 and 52 instead. The corner adds to the place offsets, giving 56 and 68 or 10 and
    // 20.
    SCOPED_TRACE(testing::Message() << "corner " << r.x0 << "," << r.y0 << " pupil " << r.x1 << "," << r.y1);
    auto in = photo(r.x1, r.y1, r.x1 + 100, r.y1, 64, 0.2f);
    in.x0 = r.x0;
    in.y0 = r.y0;
    in.mode = 1;
    const auto p = adjust::plan(in);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->recentre);
    EXPECT_EQ(p->cut_x, r.cut_x);
    EXPECT_EQ(p->cut_y, r.cut_y);
    EXPECT_EQ(p->place_x, r.place_x);
    EXPECT_EQ(p->place_y, r.place_y);
  }
}

TEST(PhotoAdjust, RecentresOnlyInModeOneWhenZooming) {
  auto zoom = photo(200, 250, 300, 250, 64, 0.2f);
  auto shrink = photo(100, 250, 300, 250, 40, 0.25f);
  zoom.mode = 0;
  // Modes 0 and 2 leave a zoom without recentring, and mode 1 does nothing for a shrink.
  EXPECT_FALSE(adjust::plan(zoom)->recentre);
  zoom.mode = 2;
  EXPECT_FALSE(adjust::plan(zoom)->recentre);
  shrink.mode = 1;
  EXPECT_FALSE(adjust::plan(shrink)->recentre);
}

TEST(PhotoAdjust, PupilsOneAboveTheOtherCountAsOnePixelApart) {
  // l = 10, hd = 1: W = 5920, sw = 350464 / 5920 = 59; H = 4960, sh = 49.
  const auto p = adjust::plan(photo(300, 100, 300, 200, 10, 1.0f));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->hd, 1);
  EXPECT_EQ(p->source, (Rect{266, 223, 325, 272}));
}

TEST(PhotoAdjust, RefusesWhatWouldDivideByZeroOrOverflow) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    const char* name;
    adjust::Input in;
  };
  auto sized = [](std::int32_t a, std::int32_t b) {
    auto in = photo(200, 250, 300, 250, 64, 0.2f);
    in.a = a;
    in.b = b;
    return in;
  };
  // A k of zero of either sign, infinity or NaN is refused, as is 64 / 1e-9, about 6.4e10, beyond
  // 32 bits; a or b of zero is refused too.
  for (const Row& r :
       {Row{"k = 0", photo(200, 250, 300, 250, 64, 0.0f)}, Row{"k = -0", photo(200, 250, 300, 250, 64, -0.0f)},
        Row{"k infinite", photo(200, 250, 300, 250, 64, inf)},
        Row{"k not a number", photo(200, 250, 300, 250, 64, nan)},
        Row{"pd / k beyond 32 bits", photo(200, 250, 300, 250, 64, 1e-9f)}, Row{"zero width", sized(0, 496)},
        Row{"zero height", sized(592, 0)}}) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(adjust::plan(r.in));
  }
}

TEST(PhotoAdjust, NoAreaMeansNothingToZoomButAShrinkIsStillPossible) {
  // pd = 0: l = 0, W = H = 0, below the area: drawn at zero size, centred.
  const auto p = adjust::plan(photo(200, 250, 300, 250, 0, 0.2f));
  ASSERT_TRUE(p);
  // With w and h zero the destination is an empty rectangle at (592 / 2, 496 / 2).
  EXPECT_EQ(p->destination, (Rect{296, 248, 296, 248}));
}

TEST(PhotoAdjust, ExtremeValuesWrapLike32BitRegisters) {
  adjust::Input in;
  in.x0 = INT32_MAX;
  in.a = INT32_MAX;
  in.b = INT32_MAX;
  in.x1 = INT32_MIN;
  in.x2 = INT32_MAX;  // the difference wraps to -1: hd = 1
  in.pd = INT32_MAX;
  in.k = 1.0f;  // l = 2147483647
  in.mode = 1;
  const auto p = adjust::plan(in);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->hd, 1);
  // (2^31 - 1)^2 = 1 modulo 2^32: W = 1, a shrink.
  EXPECT_EQ(p->w, 1);
  // x0 + a wraps: 2 * INT32_MAX - 2^32 = -2, so area.right is -2 rather than the 64-bit sum.
  EXPECT_EQ(p->area.right, INT32_MAX + std::int64_t{INT32_MAX} - (std::int64_t{1} << 32));
}

}  // namespace
