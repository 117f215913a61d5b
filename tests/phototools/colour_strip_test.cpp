#include "phototools/sorelle/colour_strip.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourStrip, HuesRunFromRedThroughMagentaBlueCyanGreenAndYellow) {
  struct Row {
    const char* name;
    int x, y;
    sorelle::Colour colour;  // 0x00BBGGRR
  };
  const Row rows[] = {
      {"red, bottom", 0, 25, 0x0000FF},
      {"magenta", 16, 25, 0xFF00FF},
      {"blue", 32, 25, 0xFF0000},
      {"cyan", 48, 25, 0xFFFF00},
      {"green", 64, 25, 0x00FF00},
      {"yellow", 80, 25, 0x00FFFF},
      // Halfway from red to magenta: blue at 8/16, 255 x 8 x 26 / 416 = 127.5.
      {"red to magenta", 8, 25, 0x8000FF},
      // The last column, back from yellow one step short of red: green at
      // 1/16, 255 x 26 / 416 = 15.9.
      {"towards red", 95, 25, 0x0010FF},
      // The top row at a 26th of the brightness: 255 / 26 = 9.8.
      {"red, top", 0, 0, 0x00000A},
      // Halfway down (row 12, 13/26): 127.5.
      {"blue, middle", 32, 12, 0x800000},
      {"clamped", -5, 100, 0x0000FF},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(sorelle::strip_colour(r.x, r.y), r.colour) << std::hex << sorelle::strip_colour(r.x, r.y);
  }
}

TEST(ColourStrip, ThePictureIsDarkAtTheTopAndBrightAtTheBottom) {
  const dib::PackedDib strip = sorelle::make_colour_strip();
  ASSERT_EQ(strip.width(), 96);
  ASSERT_EQ(strip.height(), 26);
  // Rows of the picture count from the bottom: row 25 is the top.
  EXPECT_EQ(strip.get(0, 25), (dib::Bgr{0, 0, 10}));
  EXPECT_EQ(strip.get(0, 0), (dib::Bgr{0, 0, 255}));
  EXPECT_EQ(strip.get(48, 0), (dib::Bgr{255, 255, 0}));
  for (int x = 0; x < 96; ++x) {
    SCOPED_TRACE(x);
    for (int y = 1; y < 26; ++y) {
      const dib::Bgr lower = strip.get(x, y - 1), upper = strip.get(x, y);
      EXPECT_GE(lower.r + lower.g + lower.b, upper.r + upper.g + upper.b);
    }
  }
}

}  // namespace
