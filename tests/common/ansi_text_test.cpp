/*
 * Checks the single-byte text helpers. to_upper capitalises letters of the code page, including
 * accented ones, and leaves other bytes alone. equal_ignoring_case compares through that mapping
 * without trimming. trim_blanks strips spaces, tabs and line ends from both ends.
 */
#include "common/ansi_text.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, UpperCaseOfTheCodePagesLetters) {
  struct Row {
    const char* text;
    const char* expected;
  };
  const Row rows[] = {
      {"lunor 12b", "LUNOR 12B"},
      {"\xe9t\xe9 \xe0 l'\xee"
       "le",
       "\xc9T\xc9 \xc0 L'\xce"
       "LE"},                                    // été à l'île
      {"\x9a\x9c\x9e\xff", "\x8a\x8c\x8e\x9f"},  // š œ ž ÿ
      {"\xf7\xd7\xdf", "\xf7\xd7\xdf"},          // ÷ × ß have no capital here
      {"[]{}_~", "[]{}_~"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(ansi::to_upper(r.text), r.expected);
  }
}

TEST(AnsiText, ComparesWithoutCaseAndTrimsBlanks) {
  EXPECT_TRUE(ansi::equal_ignoring_case("Nom Marque", "NOM marque"));
  EXPECT_TRUE(ansi::equal_ignoring_case("cl\xe9", "CL\xc9"));
  // The comparison does not trim, so a trailing space makes the texts differ.
  EXPECT_FALSE(ansi::equal_ignoring_case("nom", "nom "));
  EXPECT_FALSE(ansi::equal_ignoring_case("@", "`"));  // 0x40 and 0x60 are not letters
  EXPECT_EQ(ansi::trim_blanks(" \t a b \r\n"), "a b");
  // Text made only of blanks trims to empty.
  EXPECT_EQ(ansi::trim_blanks("   "), "");
}

}  // namespace
