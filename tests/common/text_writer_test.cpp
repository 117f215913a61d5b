/*
 * Checks textfile::Writer, whose chained calls append text and end lines with CR LF. It also
 * checks split_lines, which splits on CR LF or a lone LF and keeps empty inner lines. A final
 * newline adds no empty line.
 */
#include "common/text_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(TextWriter, EndsLinesWithCrLf) {
  textfile::Writer w;
  w.integer(12).text(",").fixed(1.5, 6).line().line("fin");
  EXPECT_EQ(w.str(), "12,1.500000\r\nfin\r\n");
  EXPECT_EQ(w.bytes().size(), w.str().size());
}

TEST(TextWriter, SplitsLinesWithEitherEnding) {
  const auto lines = textfile::split_lines("a\r\nbb\nccc\r\n\r\nlast");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "bb");
  EXPECT_EQ(lines[2], "ccc");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "last");
  EXPECT_TRUE(textfile::split_lines("").empty());
}

}  // namespace
