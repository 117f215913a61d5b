/*
 * Tests how one host call's values become the dialog's integer frame geometry and how they go back
 * to the host. pixels_from turns an optional float into whole pixels within a limit. geometry_from
 * applies that to each field of one variant, using the photo's width or height as the limit.
 * scale_from screens the millimetre scale, and written_back returns the geometry as floats.
 */
#include "dialogs/versalis/comparison_call.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "tests/dialogs/comparison_printers.h"

namespace {

// NaN and the infinities are the non-finite inputs that each conversion must absorb.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ComparisonCall, HostFloatsBecomeWholePixelsWithinTheLimit) {
  struct Row {
    const char* name;
    std::optional<float> value;
    std::int64_t limit;
    std::int64_t expected;
  };
  // Missing, NaN, negative and minus-infinite values give 0. Finite values are truncated toward
  // zero, so 3.7 gives 3 and 591.9 gives 591. Anything at or past the limit, including infinity
  // and 5e9, gives the limit itself.
  const Row rows[] = {
      {"null pointer", std::nullopt, 592, 0},
      {"NaN", kNaN, 592, 0},
      {"negative", -5.0f, 592, 0},
      {"small negative", -0.5f, 592, 0},
      {"minus infinity", -kInf, 592, 0},
      {"zero", 0.0f, 592, 0},
      {"fraction", 3.7f, 592, 3},
      {"below the limit", 591.9f, 592, 591},
      {"at the limit", 592.0f, 592, 592},
      {"past the limit", 700.0f, 592, 592},
      {"huge", 1e30f, 592, 592},
      {"infinity", kInf, 592, 592},
      {"height", 495.5f, 496, 495},
      {"past the height", 497.0f, 496, 496},
      {"past 2^32", 5e9f, 496, 496},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(versalis::pixels_from(r.value, r.limit), r.expected);
  }
}

TEST(ComparisonCall, EachFieldIsKeptWithinThePhotosSizeOnItsAxis) {
  versalis::CallArguments args;
  args.a[2] = 1000.0f;
  args.x[2] = 1000.0f;
  args.y[2] = 1000.0f;
  args.b[2] = 1000.0f;
  args.c[2] = 1000.0f;
  // The horizontal fields a, x and b cap at 592, and the vertical fields y and c cap at 496. d is
  // never taken from the call and stays 0.
  const auto big = versalis::geometry_from(args, 2);
  EXPECT_EQ(big.a, 592);
  EXPECT_EQ(big.x, 592);
  EXPECT_EQ(big.y, 496);
  EXPECT_EQ(big.b, 592);
  EXPECT_EQ(big.c, 496);
  EXPECT_EQ(big.d, 0);

  args.a[0] = 20.9f;
  args.x[0] = 100.5f;
  args.y[0] = 150.1f;
  args.b[0] = 80.99f;
  args.c[0] = 40.0f;
  const auto g = versalis::geometry_from(args, 0);
  EXPECT_EQ(g.a, 20);
  EXPECT_EQ(g.x, 100);
  EXPECT_EQ(g.y, 150);
  EXPECT_EQ(g.b, 80);
  EXPECT_EQ(g.c, 40);

  // Variant 2 was given no pointers at all.
  const auto none = versalis::geometry_from(args, 1);
  EXPECT_EQ(none, versalis::FrameGeometry{});
}

TEST(ComparisonCall, AScaleThatIsNotFiniteShowsAs0) {
  // Finite scales pass through unchanged, negative ones included; only NaN and the infinities
  // become 0.
  EXPECT_EQ(versalis::scale_from(0.2f), 0.2f);
  EXPECT_EQ(versalis::scale_from(-0.25f), -0.25f);
  EXPECT_EQ(versalis::scale_from(kNaN), 0.0f);
  EXPECT_EQ(versalis::scale_from(kInf), 0.0f);
  EXPECT_EQ(versalis::scale_from(-kInf), 0.0f);
}

TEST(ComparisonCall, TheHostReadsTheShownHeightInPlaceOfC) {
  versalis::FrameGeometry g;
  g.a = 20;
  g.x = 100;
  g.y = 150;
  g.b = 80;
  g.c = 100;
  g.d = 3;
  // Each field becomes a float, but c is written as the shown height c + d: 100 + 3 gives 103, and
  // with d = -30 it gives 70.
  const auto w = versalis::written_back(g);
  EXPECT_EQ(w.a, 20.0f);
  EXPECT_EQ(w.x, 100.0f);
  EXPECT_EQ(w.y, 150.0f);
  EXPECT_EQ(w.b, 80.0f);
  EXPECT_EQ(w.c, 103.0f);
  g.d = -30;
  EXPECT_EQ(versalis::written_back(g).c, 70.0f);
}

}  // namespace
