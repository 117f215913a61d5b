#include "thickness/outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "thickness/checks.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(OutlinePolar, DistanceAndAngleTowardsTheTopOfThePhoto) {
  // Centre at vertical 100, horizontal 200; half a millimetre per unit.
  struct Row {
    const char* what;
    double v, h;
    float distance;
    double angle;
  };
  const Row rows[] = {
      {"centre", 100, 200, 0, 0},
      {"right", 100, 220, 10, 0},
      {"above", 80, 200, 10, kPi / 2},
      {"below", 120, 200, 10, -kPi / 2},
      {"left", 100, 180, 10, -kPi},
      // 3-4-5 triangles: 8 units across, 6 up or down
      {"above right", 94, 208, 5, std::atan2(3, 4)},
      {"above left", 94, 192, 5, std::atan2(3, -4)},
      {"below left", 106, 192, 5, std::atan2(-3, -4)},
      {"below right", 106, 208, 5, std::atan2(-3, 4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const galbex::PolarPosition p = galbex::OutlinePolar(row.v, row.h, 100, 200, 0.5);
    EXPECT_EQ(p.distance, row.distance);
    EXPECT_NEAR(p.angle, row.angle, 1e-6);
    // Every angle is one that the contour and the thickness checks accept.
    EXPECT_TRUE(galbex::within(p.angle, -galbex::kWidePi, galbex::kWidePi)) << p.angle;
  }
}

TEST(OutlinePolar, StraightAboveAndBelowGiveQuarterTurnsAtAnyScale) {
  // The vertical offset over the distance never exceeds 1, so the arc sine
  // always has a value.
  for (double scale : {0.28, 0.1, 0.3, 1.7, 0.0123}) {
    for (double dv : {1.0, 3.0, 7.0, 123.0, 0.37}) {
      SCOPED_TRACE(scale * 1000 + dv);
      const galbex::PolarPosition above = galbex::OutlinePolar(300 - dv, 250, 300, 250, scale);
      const galbex::PolarPosition below = galbex::OutlinePolar(300 + dv, 250, 300, 250, scale);
      EXPECT_EQ(above.angle, static_cast<float>(kPi / 2));
      EXPECT_EQ(below.angle, static_cast<float>(-kPi / 2));
      // Far off to the side a little above: never NaN.
      const galbex::PolarPosition side = galbex::OutlinePolar(300 - dv, 250 + 1e-9, 300, 250, scale);
      EXPECT_FALSE(std::isnan(side.angle));
    }
  }
}

TEST(OutlinePolar, NotANumberStaysOutOfRange) {
  const galbex::PolarPosition p = galbex::OutlinePolar(std::nan(""), 10, 0, 0, 0.28);
  EXPECT_FALSE(galbex::within(p.distance, 0, 1000));
}

}  // namespace
