/*
 * Checks numtext::format_general, which writes a double in general form with 15 significant digits
 * by default. Trailing zeros are dropped. An E exponent, with no plus sign and no leading zeros,
 * is used once the exponent reaches the precision or falls below -4. The decimal separator can be
 * chosen, and values that are not finite give NAN, INF or -INF.
 */
#include "common/float_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FloatText, GeneralFormatWithFifteenDigits) {
  struct Row {
    double value;
    const char* expected;
  };
  const Row rows[] = {
      {0.0, "0"},
      {12.5, "12.5"},
      {-12.5, "-12.5"},
      {3.0, "3"},
      {1200.0, "1200"},
      {0.1f, "0.100000001490116"},  // 0.100000001490116119... rounded to 15 digits
      {0.2f, "0.200000002980232"},  // 0.200000002980232238...
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {0.000123, "0.000123"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {-2.5e-7, "-2.5E-7"},
      {99.99999999999999, "100"},  // rounds up a digit
  };
  // The last row has more than 15 significant digits, so rounding to 15 carries into a new leading
  // digit and gives 100.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expected);
    EXPECT_EQ(numtext::format_general(r.value), r.expected);
  }
}

TEST(FloatText, SeparatorPrecisionAndNonFiniteValues) {
  EXPECT_EQ(numtext::format_general(12.5, 15, ','), "12,5");
  EXPECT_EQ(numtext::format_general(1.5e20, 15, ','), "1,5E20");
  // The precision counts significant digits, not decimals: precision 3 turns 3.14159 into 3.14.
  EXPECT_EQ(numtext::format_general(3.14159, 3), "3.14");
  EXPECT_EQ(numtext::format_general(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(numtext::format_general(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(numtext::format_general(-std::numeric_limits<double>::infinity()), "-INF");
}

}  // namespace
