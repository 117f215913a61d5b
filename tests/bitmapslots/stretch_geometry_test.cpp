/*
 * Checks the stretch destination built from two corners. Width is right minus left and height is
 * bottom minus top, so reversed corners mirror. The lower flag moves y down one row without
 * changing the height. The width is kept to 16 bits and read as signed.
 */
#include "bitmapslots/stretch_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(StretchGeometry, DestinationFromTwoCorners) {
  struct Row {
    const char* name;
    std::int32_t left, top, right, bottom;
    bool lower;
    std::int32_t x, y, width, height;
  };
  for (const Row& r : {
           Row{"plain", 10, 20, 110, 70, false, 10, 20, 100, 50},
           Row{"one row lower, same height", 10, 20, 110, 70, true, 10, 21, 100, 50},
           Row{"right to left mirrors", 110, 20, 10, 70, false, 110, 20, -100, 50},
           Row{"bottom to top mirrors", 0, 70, 10, 20, false, 0, 70, 10, -50},
           Row{"width beyond 16 bits", 0, 0, 70000, 10, false, 0, 0, 70000 - 65536, 10},
           Row{"width read as negative", 0, 0, 40000, 1, false, 0, 0, 40000 - 65536, 1},
           Row{"wrapping corners", INT32_MIN, 0, INT32_MAX, 0, false, INT32_MIN, 0, -1, 0},
       }) {
    SCOPED_TRACE(r.name);
    // 70000 - 65536 = 4464 shows the width cut to its low 16 bits. 40000 reads as 40000 - 65536 =
    // -25536, while 100 and -100 pass unchanged.
    const auto d = stretch::destination(r.left, r.top, r.right, r.bottom, r.lower);
    EXPECT_EQ(d.x, r.x);
    EXPECT_EQ(d.y, r.y);
    EXPECT_EQ(d.width, r.width);
    EXPECT_EQ(d.height, r.height);
  }
}

}  // namespace
