/*
 * Checks `job::file_name` and `job::header`. A file name is built from the shop and numero as
 * three digits each plus two letters for the day of the year. The header writes 62 input lines as
 * key lines, taking the shop and numero from the name's last three-plus-three characters after any
 * folder part. `lines_of` splits the header so single key lines can be checked.
 */
#include "lenscontour/job_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lenscontour/job_fixture.h"

namespace {

using jobfixture::kNumberedHeader;
using jobfixture::numbered_input;

// Splits on '\n' only and always keeps the last piece. A header ending in "radiusl=" with no line
// break therefore gives 66 pieces, and any '\r' stays attached.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = text.find('\n', start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The rows give month, day and two-digit year. The two letters count the day in base 26: day 34 is
// b (1) × 26 + i (8), and day 365 is o (14) × 26 + b (1). Year 0 is 2000 and 96 is 1996, both leap
// years, so 1 March is day 61.
TEST(JobFileName, ShopNumeroAndTheDayOfTheYearAsTwoLetters) {
  struct Row {
    job::Date date;
    const char* expected;
  };
  const Row rows[] = {
      {{2, 3, 99}, "012005bi.jts"},   // day 34
      {{3, 1, 0}, "012005cj.jts"},    // day 61 of 2000, a leap year
      {{12, 31, 1}, "012005ob.jts"},  // day 365
      {{12, 31, 0}, "012005oc.jts"},  // day 366
      {{1, 1, 98}, "012005ab.jts"},   // day 1
      {{3, 1, 96}, "012005cj.jts"},   // 1996 is a leap year too
      {{3, 1, 97}, "012005ci.jts"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    // The second argument is the shop and comes first in the name: shop 12 and numero 5 give
    // "012005".
    EXPECT_EQ(job::file_name(5, 12, row.date).value_or("none"), row.expected);
  }
  EXPECT_EQ(job::file_name(100, 7, {1, 1, 98}).value_or("none"), "007100ab.jts");
  EXPECT_EQ(job::file_name(999, 0, {1, 26, 98}).value_or("none"), "000999ba.jts");
}

// Only 0 to 999 fit three digits. A negative value or the lowest `int` yields no name at all.
TEST(JobFileName, NumbersOutsideThreeDigitsAreRefused) {
  for (auto [numero, shop] : {std::pair{1000, 5}, {5, 1000}, {-1, 5}, {5, -1}, {-2147483647 - 1, 0}}) {
    SCOPED_TRACE(std::to_string(numero) + " " + std::to_string(shop));
    EXPECT_FALSE(job::file_name(numero, shop, {6, 15, 5}));
  }
}

// Both LF and CRLF line breaks must give byte-identical headers.
TEST(JobHeader, EveryKeyTakesItsLineOfTheInput) {
  EXPECT_EQ(job::header("012005bi.jts", numbered_input(62, "\n")), kNumberedHeader);
  EXPECT_EQ(job::header("012005bi.jts", numbered_input(62, "\r\n")), kNumberedHeader);
  // Lines past the 62nd are not read.
  EXPECT_EQ(job::header("012005bi.jts", numbered_input(70, "\r\n")), kNumberedHeader);
}

TEST(JobHeader, ThreeStarsStandForAnEmptyValue) {
  std::string input = numbered_input(62, "\r\n");
  // Replaces the two characters "v2" of the second line, leaving its line break in place.
  input.replace(input.find("v2\r\n"), 2, "***");
  const auto lines = lines_of(job::header("012005bi.jts", input));
  EXPECT_EQ(lines[4], "Time=");
  EXPECT_EQ(lines[5], "Name=v3");
  // Only exactly "***" is empty.
  input.replace(input.find("v3\r\n"), 2, "****");
  EXPECT_EQ(lines_of(job::header("012005bi.jts", input))[5], "Name=****");
}

// With only 10 input lines, the keys from `LDnear` on have empty values, yet all 66 pieces are
// still written.
TEST(JobHeader, KeysPastTheEndOfTheInputAreEmpty) {
  const auto lines = lines_of(job::header("012005bi.jts", numbered_input(10, "\r\n")));
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[12], "RDnear=v10");
  EXPECT_EQ(lines[13], "LDnear=");
  EXPECT_EQ(lines[64], "LeftBaseFrame=");
  EXPECT_EQ(lines[65], "radiusl=");
  // A last line without a line break still counts.
  const auto unterminated = lines_of(job::header("012005bi.jts", "a\r\nb"));
  EXPECT_EQ(unterminated[3], "Date=a");
  EXPECT_EQ(unterminated[4], "Time=b");
  EXPECT_EQ(unterminated[5], "Name=");
  EXPECT_EQ(lines_of(job::header("012005bi.jts", ""))[3], "Date=");
}

// Leading spaces, the decimal point and a non-ASCII byte are copied unchanged.
TEST(JobHeader, ValuesAreCopiedAsText) {
  std::string input = numbered_input(62, "\n");
  input.replace(input.find("v20\n"), 3, "  progressive 1.6 \xe9");
  const auto lines = lines_of(job::header("012005bi.jts", input));
  EXPECT_EQ(lines[22], "Lens Type=  progressive 1.6 \xe9");
  // A value longer than 255 characters is kept whole.
  input = std::string(300, 'x') + "\n";
  EXPECT_EQ(lines_of(job::header("012005bi.jts", input))[3], "Date=" + std::string(300, 'x'));
}

// The rows show a folder part ending at '\\', '/' or ':' being skipped. A name too short for six
// characters gives what is there: "ab" becomes the shop and the numero is empty.
TEST(JobHeader, ShopAndNumberComeFromTheFileName) {
  struct Row {
    const char* path;
    const char* shop;
    const char* numero;
  };
  const Row rows[] = {
      {"012005bi.jts", "Shop=012", "NumeroShop=005"},
      {"C:\\jobs\\012005bi.jts", "Shop=012", "NumeroShop=005"},
      {"..\\fichier/347128ab.jts", "Shop=347", "NumeroShop=128"},
      {"D:047001ab.jts", "Shop=047", "NumeroShop=001"},
      {"ab", "Shop=ab", "NumeroShop="},
      {"", "Shop=", "NumeroShop="},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const auto lines = lines_of(job::header(row.path, "\n"));
    EXPECT_EQ(lines[0], "[job]");
    EXPECT_EQ(lines[1], row.shop);
    EXPECT_EQ(lines[2], row.numero);
  }
}

}  // namespace
