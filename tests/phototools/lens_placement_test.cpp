#include "phototools/sorelle/lens_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sorelle::Placement;

TEST(LensPlacementText, ReadsTheThreeNumbersAndTheLetter) {
  struct Row {
    std::string text;
    Placement placement;
    char letter;
  };
  const Row rows[] = {
      {"37,162,292,a", {37, 162, 292}, 'a'},
      {"100,150,250,e", {100, 150, 250}, 'e'},
      {"100,150,250,ex", {100, 150, 250}, 'e'},  // what follows the letter is ignored
      {"0,0,0,b", {0, 0, 0}, 'b'},
      {"999,999,999,c", {999, 999, 999}, 'c'},
      {"-99,+5,-1,d", {-99, 5, -1}, 'd'},     // signs, as atol reads them
      {" 12,  7,\t3,a", {12, 7, 3}, 'a'},     // leading blanks
      {"007,08,9,z", {7, 8, 9}, 'z'},         // any letter; the texts decide
      {"37,162,292,,", {37, 162, 292}, ','},  // the character after the third comma
      {"37,162,292, ", {37, 162, 292}, ' '},
      {std::string("37,162,292,\0", 12), {37, 162, 292}, '\0'},
      {"37,162,292,a\r\n", {37, 162, 292}, 'a'},
      {"37,162,292,a" + std::string(400, 'x'), {37, 162, 292}, 'a'},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text.substr(0, 20));
    const auto parsed = sorelle::parse_lens_placement(r.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->placement.x, r.placement.x);
    EXPECT_EQ(parsed->placement.y, r.placement.y);
    EXPECT_EQ(parsed->placement.d, r.placement.d);
    EXPECT_EQ(parsed->language_letter, r.letter);
  }
}

TEST(LensPlacementText, AnythingElseIsTreatedAsNoText) {
  const std::string rows[] = {
      "",
      "a",
      "37",
      "37,162",
      "37,162,292",   // no letter
      "37,162,292,",  // nothing after the third comma
      ",162,292,a",   // empty field
      "37,,292,a",
      "37,162,,a",
      "1000,162,292,a",  // four characters
      "37,1620,292,a",
      "37,162,2920,a",
      "37,16a,292,a",  // not wholly a number
      "37,162,2.5,a",
      "x,162,292,a",
      "37,-,292,a",  // a sign without digits
      "37,+ 1,292,a",
      "   ,162,292,a",  // blanks only
      "37 ,162,292,a",  // a blank after the digits
      "37;162;292;a",
      std::string("37,1\0002,292,a", 12),
  };
  for (const std::string& text : rows) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(sorelle::parse_lens_placement(text).has_value());
  }
}

TEST(LensPlacementText, TheDefaultsAreThoseOfNoText) {
  const Placement p;
  EXPECT_EQ(p.x, 37);
  EXPECT_EQ(p.y, 162);
  EXPECT_EQ(p.d, 292);
}

}  // namespace
