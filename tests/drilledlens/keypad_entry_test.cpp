/*
 * Tests KeypadEntry, which turns keypad presses into a shown text with a decimal comma and
 * validates it to a float. Also tests parse_keypad_text, which reads such a text with either
 * separator.
 */
#include "drilledlens/keypad_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rudevi::KeypadEntry;

// Presses the keys of a text: digits, ',' or '.' for the decimal key, 'C'
// for the clear key.
void type(KeypadEntry& k, const std::string& keys) {
  // Any other character, letters included, goes to press_digit.
  for (char c : keys) {
    if (c == ',' || c == '.') {
      k.press_decimal();
    } else if (c == 'C') {
      k.clear();
    } else {
      k.press_digit(c);
    }
  }
}

TEST(KeypadEntry, OpensWithTheCallersValue) {
  struct Row {
    float value;
    const char* shown;
  };
  // The opening text is the float widened to double with up to 15 significant digits and a comma,
  // so 0.1f reads 0,100000001490116.
  const Row rows[] = {
      {0.0f, "0"}, {12.5f, "12,5"}, {0.1f, "0,100000001490116"}, {45.0f, "45"}, {1e20f, "1,00000002004088E20"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shown);
    KeypadEntry k(r.value);
    EXPECT_EQ(k.display(), r.shown);
    EXPECT_TRUE(k.first_key_pending());
  }
}

TEST(KeypadEntry, KeysReplaceThenAppendWithinTheLimits) {
  struct Row {
    float initial;
    const char* keys;
    const char* shown;
    float value;
  };
  // The first key replaces the opening text, and so does the first key after a clear. Later keys
  // append until there are four integer digits or two decimals; extra keys are dropped, so
  // "123456" stops at "1234".
  const Row rows[] = {
      {33.0f, "12.5", "12,5", 12.5f},
      {33.0f, "7", "7", 7.0f},
      {33.0f, ".5", ",5", 0.5f},
      {33.0f, "C", "", 0.0f},             // clear then validate gives 0
      {33.0f, "C1", "1", 1.0f},           // the first key still replaces after a clear
      {0.0f, "123456", "1234", 1234.0f},  // four integer digits at most
      {0.0f, "12.345", "12,34", 12.34f},  // two decimals at most
      {0.0f, "1..5", "1,5", 1.5f},        // one decimal comma
      {0.0f, "9999.99", "9999,99", 9999.99f},
      {0.0f, "0000", "0000", 0.0f},
      {0.0f, "12C34", "34", 34.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys);
    KeypadEntry k(r.initial);
    type(k, r.keys);
    EXPECT_EQ(k.display(), r.shown);
    ASSERT_TRUE(k.validate().has_value());
    EXPECT_EQ(*k.validate(), r.value);
  }
}

TEST(KeypadEntry, ValidatingTheShownValueGivesItBack) {
  KeypadEntry k(0.1f);
  ASSERT_TRUE(k.validate().has_value());
  // The long shown text parses back to exactly 0.1f because it rounds to the same single.
  EXPECT_EQ(*k.validate(), 0.1f);
}

TEST(KeypadEntry, ALoneCommaIsNotANumber) {
  KeypadEntry k(5.0f);
  type(k, ",");
  EXPECT_EQ(k.display(), ",");
  EXPECT_FALSE(k.validate().has_value());
}

TEST(KeypadText, AcceptsCommaOrPointAndRefusesTheRest) {
  struct Row {
    const char* text;
    bool ok;
    float value;
  };
  // An empty text counts as 0. INF, NAN and 1E39, which is past a single's range, are refused.
  const Row rows[] = {
      {"12,5", true, 12.5f},     {"12.5", true, 12.5f}, {"", true, 0.0f},   {"0,100000001490116", true, 0.1f},
      {"1,5E20", true, 1.5e20f}, {"1,2,3", false, 0},   {"12a", false, 0},  {",", false, 0},
      {"INF", false, 0},         {"NAN", false, 0},     {"1E39", false, 0},  // beyond a single
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto v = rudevi::parse_keypad_text(r.text);
    ASSERT_EQ(v.has_value(), r.ok);
    if (r.ok) {
      EXPECT_EQ(*v, r.value);
    }
  }
}

}  // namespace
