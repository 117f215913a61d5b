/*
 * Checks how dBase language drivers map to OEM code pages, both from a driver byte and from a
 * driver name. It also checks how a code page turns single bytes and whole texts into ANSI bytes.
 * None stands for no known page; it leaves bytes unchanged.
 */
#include "drilledlens/oem_code_page.h"

#include <gtest/gtest.h>

namespace {

using dbase::OemCodePage;

TEST(OemCodePage, LanguageDriversNameTheirCodePage) {
  struct Row {
    std::uint8_t driver;
    OemCodePage expected;
  };
  // Each page gets several driver bytes; the None rows mix neighbouring values with values far
  // from them, so only the listed bytes name a page.
  const Row rows[] = {
      {0x01, OemCodePage::Cp437}, {0x0D, OemCodePage::Cp437}, {0x0F, OemCodePage::Cp437}, {0x1B, OemCodePage::Cp437},
      {0x02, OemCodePage::Cp850}, {0x0E, OemCodePage::Cp850}, {0x10, OemCodePage::Cp850}, {0x37, OemCodePage::Cp850},
      {0x00, OemCodePage::None},  {0x03, OemCodePage::None},  {0x57, OemCodePage::None},  {0x58, OemCodePage::None},
      {0x64, OemCodePage::None},  {0x65, OemCodePage::None},  {0xC8, OemCodePage::None},
  };
  // int(r.driver) makes a failing row print its number, since a uint8_t would otherwise be
  // streamed as a character.
  for (const Row& r : rows) EXPECT_EQ(dbase::oem_code_page(r.driver), r.expected) << int(r.driver);
  // The name overload reads the page from the driver's name; an unrecognised name and an empty one
  // both give None.
  EXPECT_EQ(dbase::oem_code_page(std::string_view("DB437DE0")), OemCodePage::Cp437);
  EXPECT_EQ(dbase::oem_code_page(std::string_view("DB850FR0")), OemCodePage::Cp850);
  EXPECT_EQ(dbase::oem_code_page(std::string_view("DBWINUS0")), OemCodePage::None);
  EXPECT_EQ(dbase::oem_code_page(std::string_view("")), OemCodePage::None);
}

// Characters that have an ANSI counterpart map to it. Box-drawing characters and pi become plain
// look-alikes such as '|', '-', '+' and 'p'. A shade, with no look-alike, becomes '?'.
TEST(OemCodePage, BytesBecomeTheirAnsiCharacterOrALookAlike) {
  struct Row {
    const char* name;
    OemCodePage page;
    std::uint8_t oem;
    std::uint8_t ansi;
  };
  const Row rows[] = {
      {"437 ASCII", OemCodePage::Cp437, 'A', 'A'},
      {"437 C cedilla", OemCodePage::Cp437, 0x80, 0xC7},
      {"437 u diaeresis", OemCodePage::Cp437, 0x81, 0xFC},
      {"437 e acute", OemCodePage::Cp437, 0x82, 0xE9},
      {"437 E acute", OemCodePage::Cp437, 0x90, 0xC9},
      {"437 pound", OemCodePage::Cp437, 0x9C, 0xA3},
      {"437 sharp s", OemCodePage::Cp437, 0xE1, 0xDF},
      {"437 degree", OemCodePage::Cp437, 0xF8, 0xB0},
      {"437 no-break space", OemCodePage::Cp437, 0xFF, 0xA0},
      {"437 box vertical", OemCodePage::Cp437, 0xB3, '|'},
      {"437 box horizontal", OemCodePage::Cp437, 0xC4, '-'},
      {"437 box corner", OemCodePage::Cp437, 0xDA, '+'},
      {"437 pi", OemCodePage::Cp437, 0xE3, 'p'},
      {"437 shade", OemCodePage::Cp437, 0xB0, '?'},
      {"850 o slash", OemCodePage::Cp850, 0x9B, 0xF8},
      {"850 A acute", OemCodePage::Cp850, 0xB5, 0xC1},
      {"850 a tilde", OemCodePage::Cp850, 0xC6, 0xE3},
      {"850 dotless i", OemCodePage::Cp850, 0xD5, 'i'},
      {"850 U acute", OemCodePage::Cp850, 0xE9, 0xDA},
      {"850 soft hyphen", OemCodePage::Cp850, 0xF0, 0xAD},
      {"850 E circumflex", OemCodePage::Cp850, 0xD2, 0xCA},
      {"none", OemCodePage::None, 0x82, 0x82},
  };
  // SCOPED_TRACE puts the row's name on any failure inside the loop.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(dbase::to_ansi(r.page, r.oem), r.ansi);
  }
}

// A text is translated byte by byte, so its length never changes, and an empty view gives an empty
// string.
TEST(OemCodePage, TextsAreTranslatedByteByByte) {
  // Under 850 these two bytes map as the 437 rows map them, and the ASCII 't' between them passes
  // through.
  EXPECT_EQ(dbase::to_ansi(OemCodePage::Cp850, std::string_view("\x90t\x82")), "\xc9t\xe9");
  EXPECT_EQ(dbase::to_ansi(OemCodePage::None, std::string_view("\x90t\x82")), "\x90t\x82");
  EXPECT_EQ(dbase::to_ansi(OemCodePage::Cp437, std::string_view()), "");
}

}  // namespace
