/*
 * Checks the two keypad helpers of the limits dialog: the title lookup by keypad kind and language
 * index, and the preparation that fills a KeypadValues with that title and the value to open on.
 * Titles exist for indices 0 to 4 only. Preparation writes a title only when the lookup finds one,
 * and writes a value only for the three widths, so anything else the struct held before is kept.
 */
#include "drilledlens/limits_keypad.h"

#include <gtest/gtest.h>

namespace {

using rudevi::LimitsKeypad;

TEST(LimitsKeypad, TitlesByLanguageIndex) {
  struct Row {
    int index;
    const char* temporal;
    const char* nasal;
    const char* height;
    const char* diameter;
  };
  // English and German users see the French titles.
  const Row rows[] = {
      {0, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {1, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {2, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {3, "Templale", "Nasale", "Altezza", "Diametro"},
      {4, "Temporaal", "Nasaal", "Hoogte", "Diameter"},
  };
  // SCOPED_TRACE tags a failure with the row's index, since the same four checks run on every row.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(rudevi::limits_keypad_title(LimitsKeypad::Temporal, r.index), r.temporal);
    EXPECT_EQ(rudevi::limits_keypad_title(LimitsKeypad::Nasal, r.index), r.nasal);
    EXPECT_EQ(rudevi::limits_keypad_title(LimitsKeypad::Height, r.index), r.height);
    EXPECT_EQ(rudevi::limits_keypad_title(LimitsKeypad::Diameter, r.index), r.diameter);
  }
  // Indices past 4 or below 0 give no title at all, not a fallback.
  EXPECT_FALSE(rudevi::limits_keypad_title(LimitsKeypad::Temporal, 5).has_value());
  EXPECT_FALSE(rudevi::limits_keypad_title(LimitsKeypad::Height, -1).has_value());
}

TEST(LimitsKeypad, WidthsOpenWithTheirLastWholeMillimetres) {
  rudevi::TechnicalLimits limits;
  limits.temporalMm = 60;
  limits.nasalMm = 18;
  limits.heightMm = 28;
  rudevi::KeypadValues keypad;
  // A fraction is set here so the test shows that each width keypad overwrites it with the stored
  // whole-millimetre width.
  keypad.value = 12.5f;

  rudevi::prepare_limits_keypad(keypad, LimitsKeypad::Nasal, 3, limits);
  EXPECT_EQ(keypad.title, "Nasale");
  EXPECT_EQ(keypad.value, 18.0f);
  rudevi::prepare_limits_keypad(keypad, LimitsKeypad::Temporal, 0, limits);
  EXPECT_EQ(keypad.title, "Temporales");
  EXPECT_EQ(keypad.value, 60.0f);
  rudevi::prepare_limits_keypad(keypad, LimitsKeypad::Height, 4, limits);
  EXPECT_EQ(keypad.title, "Hoogte");
  EXPECT_EQ(keypad.value, 28.0f);
}

TEST(LimitsKeypad, TheDiameterKeepsTheLastValueAndAnUnknownLanguageTheLastTitle) {
  rudevi::TechnicalLimits limits;
  limits.temporalMm = 60;
  rudevi::KeypadValues keypad;
  keypad.title = "Ecart nez";
  keypad.value = 17.5f;
  // Index 7 has no title and the diameter has no stored width, so neither field changes. The
  // temporal call after it still writes its value, 60, while keeping the old title.
  rudevi::prepare_limits_keypad(keypad, LimitsKeypad::Diameter, 7, limits);
  EXPECT_EQ(keypad.title, "Ecart nez");
  EXPECT_EQ(keypad.value, 17.5f);
  rudevi::prepare_limits_keypad(keypad, LimitsKeypad::Temporal, 7, limits);
  EXPECT_EQ(keypad.title, "Ecart nez");
  EXPECT_EQ(keypad.value, 60.0f);
}

}  // namespace
