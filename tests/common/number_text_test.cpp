/*
 * Checks numtext's conversions, which ignore the C locale. format_fixed rounds like printf's fixed
 * format. The prefix parsers read the leading number as atof and atoi do, report how many
 * characters they used, and clamp ints to the int range. The _exact parsers accept only a single
 * number with blanks around it.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

TEST(NumberText, FormatsFixedLikePrintfInTheCLocale) {
  // 12.5 and 13.5 are exact ties at zero decimals and round to the even 12 and 14; -0.04 keeps its
  // sign after rounding to zero.
  const FixedCase cases[] = {
      {0.0, 1, "0.0"},
      {1.25, 1, "1.2"},  // exact tie: to even
      {1.35, 1, "1.4"},  // 1.35 is stored above the tie
      {2.25, 1, "2.2"},
      {-0.04, 1, "-0.0"},
      {12.5, 0, "12"},
      {13.5, 0, "14"},
      {3.0, 6, "3.000000"},
      {0.1, 6, "0.100000"},
      {-123.456789, 2, "-123.46"},
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(numtext::format_fixed(c.value, c.decimals), c.expected);
  }
}

TEST(NumberText, FormatIgnoresTheCLocale) {
  // Whatever locale the process runs in, the point stays a point.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  // The checks run only when a French or German locale, with comma as the decimal separator, is
  // installed; the saved locale is restored either way.
  if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_EQ(numtext::format_f(2.5), "2.500000");
    EXPECT_DOUBLE_EQ(numtext::parse_double("2.5"), 2.5);
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, FormatsIntegers) {
  EXPECT_EQ(numtext::format_int(0), "0");
  EXPECT_EQ(numtext::format_int(-42), "-42");
  EXPECT_EQ(numtext::format_int(293632), "293632");
}

struct ParseCase {
  const char* text;
  double value;
  std::size_t consumed;
};

TEST(NumberText, ParsesTheLeadingNumberLikeAtof) {
  // consumed includes the leading blanks: "  -3.25,7" uses 7 characters. A sign with no digits
  // after it reads nothing. Overflow gives HUGE_VAL and underflow 0, both consuming the whole
  // number.
  const ParseCase cases[] = {
      {"12.5", 12.5, 4}, {"  -3.25,7", -3.25, 7}, {"+4", 4.0, 2},     {"1e3x", 1000.0, 3}, {".5", 0.5, 2},
      {"7.", 7.0, 2},    {"abc", 0.0, 0},         {"", 0.0, 0},       {"-", 0.0, 0},       {"+-1", 0.0, 0},
      {"0.1;2", 0.1, 3}, {"1e400", HUGE_VAL, 5},  {"1e-400", 0.0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto p = numtext::parse_double_prefix(c.text);
    EXPECT_EQ(p.value, c.value);
    EXPECT_EQ(p.consumed, c.consumed);
  }
}

TEST(NumberText, ParsesIntegersLikeAtoiWithoutOverflow) {
  EXPECT_EQ(numtext::parse_int(" 42abc"), 42);
  EXPECT_EQ(numtext::parse_int("-7"), -7);
  EXPECT_EQ(numtext::parse_int("x"), 0);
  EXPECT_EQ(numtext::parse_int("99999999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(numtext::parse_int("-99999999999999"), std::numeric_limits<int>::min());
}

TEST(NumberText, ExactParsingRefusesTrailingText) {
  double d = -1;
  EXPECT_TRUE(numtext::parse_double_exact(" 2.5 ", d));
  EXPECT_EQ(d, 2.5);
  EXPECT_FALSE(numtext::parse_double_exact("2.5mm", d));
  EXPECT_FALSE(numtext::parse_double_exact("", d));
  int i = -1;
  EXPECT_TRUE(numtext::parse_int_exact("-12", i));
  EXPECT_EQ(i, -12);
  EXPECT_FALSE(numtext::parse_int_exact("12.0", i));
  EXPECT_FALSE(numtext::parse_int_exact("3000000000", i));
  EXPECT_FALSE(numtext::parse_int_exact("-", i));
}

}  // namespace
