/*
 * Checks the plain helpers around the two outside programs the limits dialog runs. These cover
 * their launch names, command lines and priority, the request text each is sent, and the clipboard
 * sequence test that tells whether a program answered. They also cover the parsers for the
 * BORNADEX side reply and the five-field made-to-measure reply.
 */
#include "drilledlens/limits_programs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rudevi::BornadexAnswer;

// Only the chained launch gets a command line, the name followed by "VR". 0x80 is the Windows
// HIGH_PRIORITY_CLASS value.
TEST(LimitsPrograms, CommandLines) {
  const auto chain = rudevi::bornadex_launch(true);
  EXPECT_EQ(chain.application, "BORNADEX.EXE");
  EXPECT_EQ(chain.commandLine, "BORNADEX.EXE VR");
  const auto plain = rudevi::bornadex_launch(false);
  EXPECT_EQ(plain.application, "BORNADEX.EXE");
  EXPECT_EQ(plain.commandLine, "");
  const auto zephalon = rudevi::zephalon_launch();
  EXPECT_EQ(zephalon.application, "ZEPHALON.EXE");
  EXPECT_EQ(zephalon.commandLine, "");
  EXPECT_EQ(rudevi::kLimitsProgramPriority, 0x80u);
}

// Indexes 0 to 4 give their own names; 5 and -1 fall back to the name of index 0.
TEST(LimitsPrograms, BornadexIsAskedInTheLanguagesName) {
  struct Row {
    int index;
    const char* name;
  };
  const Row rows[] = {{0, "FRANCAIS"},    {1, "ANGLAIS"},  {2, "ALLEMAND"}, {3, "ITALIEN"},
                      {4, "NEERLANDAIS"}, {5, "FRANCAIS"}, {-1, "FRANCAIS"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(rudevi::bornadex_request(r.index), r.name);
  }
}

TEST(LimitsPrograms, ZephalonIsAskedNewOnItsFirstRunOnly) {
  EXPECT_EQ(rudevi::zephalon_request(true), "new");
  EXPECT_EQ(rudevi::zephalon_request(false), "old");
}

// Any change of the sequence number counts as an answer, including emptying alone (41 to 42) and
// wrapping past 0xFFFFFFFF. Two zeros cannot show a change and are also taken as answered.
TEST(LimitsPrograms, AProgramAnswersWhenTheClipboardChangedAfterTheRequest) {
  struct Row {
    const char* name;
    unsigned before, after;
    bool answered;
  };
  const Row rows[] = {
      {"untouched", 41, 41, false},        {"written", 41, 43, true},         {"emptied only", 41, 42, true},
      {"no sequence numbers", 0, 0, true}, {"wrapped", 0xFFFFFFFFu, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::program_answered(r.before, r.after), r.answered);
  }
}

// A missing text gives None and an empty one gives Empty. Only the exact, case-sensitive "a" or
// "annule" abandon. Other texts are read like atof from their leading number: blanks skipped, a
// comma ends the number, hexadecimal reads 0 and no number gives 0. Negative, infinite, NaN or
// out-of-range values abandon.
TEST(LimitsPrograms, BornadexRepliesReadAsAtofDoes) {
  struct Row {
    const char* name;
    std::optional<std::string> text;
    BornadexAnswer answer;
    double side;
  };
  const Row rows[] = {
      {"no text", std::nullopt, BornadexAnswer::None, 0},
      {"empty", std::string(), BornadexAnswer::Empty, 0},
      {"a alone", std::string("a"), BornadexAnswer::Abandon, 0},
      {"annule", std::string("annule"), BornadexAnswer::Abandon, 0},
      {"decimal point", std::string("45.5"), BornadexAnswer::Side, 45.5},
      {"decimal comma stops the number", std::string("45,5"), BornadexAnswer::Side, 45.0},
      {"leading blanks", std::string("  12.25mm"), BornadexAnswer::Side, 12.25},
      {"exponent", std::string("4e1"), BornadexAnswer::Side, 40.0},
      {"no number", std::string("x"), BornadexAnswer::Side, 0.0},
      {"capital A is no abandon", std::string("Abandon"), BornadexAnswer::Side, 0.0},
      {"a language name read back", std::string("FRANCAIS"), BornadexAnswer::Side, 0.0},
      {"negative", std::string("-3"), BornadexAnswer::Abandon, 0},
      {"infinite", std::string("inf"), BornadexAnswer::Abandon, 0},
      {"not a number", std::string("nan"), BornadexAnswer::Abandon, 0},
      {"beyond a double", std::string("1e999"), BornadexAnswer::Abandon, 0},
      {"hexadecimal is 0", std::string("0x20"), BornadexAnswer::Side, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto reply =
        r.text ? rudevi::read_bornadex_reply(std::string_view(*r.text)) : rudevi::read_bornadex_reply(std::nullopt);
    EXPECT_EQ(reply.answer, r.answer);
    EXPECT_EQ(reply.sideMm, r.side);
  }
}

// The text is 257 characters; reading stops after 255, so the trailing "55" is dropped and the
// value is 1e254 rather than 1e256.
TEST(LimitsPrograms, OnlyTheFirst255CharactersOfABornadexReplyCount) {
  // 1 followed by 254 zeros is 1e254; the digits beyond are not read.
  const std::string text = "1" + std::string(254, '0') + "55";
  const auto reply = rudevi::read_bornadex_reply(std::string_view(text));
  EXPECT_EQ(reply.answer, BornadexAnswer::Side);
  EXPECT_EQ(reply.sideMm, 1e254);
}

// A reply needs at least four commas. The fifth field runs to the end but its number stops at the
// next comma, so "70,99" gives 70. Empty fields read 0, and a decimal comma simply splits two
// fields. Fields of up to 19 characters are accepted; one of 20 rejects the whole reply.
TEST(LimitsPrograms, MadeToMeasureRepliesGiveFiveValuesOrNone) {
  using Values = std::array<float, 5>;
  struct Row {
    const char* name;
    std::string text;
    std::optional<Values> values;
  };
  const std::string nineteen = "1234567890123456789";
  const Row rows[] = {
      {"five fields", "62,28,0,18,70", Values{62, 28, 0, 18, 70}},
      {"zeros", "0,0,0,0,0", Values{0, 0, 0, 0, 0}},
      {"decimals and blanks", "1.5,2.25, 3,4e1,70", Values{1.5f, 2.25f, 3, 40, 70}},
      {"the fifth runs to the end", "1,2,3,4,70,99", Values{1, 2, 3, 4, 70}},
      {"empty fields", ",,,,", Values{0, 0, 0, 0, 0}},
      {"decimal comma splits", "62,5,28,0,18", Values{62, 5, 28, 0, 18}},
      {"19 characters", nineteen + ",2,3,4," + nineteen, Values{1.23456789e18f, 2, 3, 4, 1.23456789e18f}},
      {"empty", "", std::nullopt},
      {"one character", "7", std::nullopt},
      {"the request read back", "new", std::nullopt},
      {"three commas", "1,2,3,4", std::nullopt},
      {"first field of 20", nineteen + "0,2,3,4,5", std::nullopt},
      {"fourth field of 20", "1,2,3," + nineteen + "0,5", std::nullopt},
      {"fifth field of 20", "1,2,3,4," + nineteen + "0", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::read_made_to_measure_reply(r.text), r.values);
  }
}

}  // namespace
