/*
 * Checks the clip helpers. Text written with write_text comes back from read_text with or without
 * an owner window, and it outlives that window. Bytes above 127 survive. Reads stop at a length
 * limit, and clear leaves no text. Text written by a process that has since ended can still be
 * read. The last test runs clipboard_writer.exe from the harness's bin folder, so that program
 * must be built beside the tests.
 */
#include "common/win/clipboard.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/winharness/desktop.h"
#include "tests/winharness/process.h"

namespace {

TEST(Clipboard, TextRoundTripsWithAndWithoutAnOwnerWindow) {
  ASSERT_TRUE(clip::write_text(nullptr, "120,200,330,210"));
  EXPECT_EQ(clip::read_text(nullptr), "120,200,330,210");

  HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner);
  ASSERT_TRUE(clip::write_text(owner, "annule"));
  EXPECT_EQ(clip::read_text(owner), "annule");
  DestroyWindow(owner);
  // The text outlives the window that put it there.
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST(Clipboard, SingleByteTextsKeepTheirBytes) {
  const std::string text = "Lunettes \xe9l\xe9gantes \xe0 75\xb0";
  ASSERT_TRUE(clip::write_text(nullptr, text));
  EXPECT_EQ(clip::read_text(nullptr), text);
}

TEST(Clipboard, ReadingStopsAtTheLimit) {
  ASSERT_TRUE(clip::write_text(nullptr, std::string(300, 'x')));
  // With no limit given, the read stops at 255 characters; a limit of 1000 lets all 300 through,
  // and 3 keeps only the first three.
  EXPECT_EQ(clip::read_text(nullptr)->size(), 255u);
  EXPECT_EQ(clip::read_text(nullptr, 1000)->size(), 300u);
  EXPECT_EQ(clip::read_text(nullptr, 3), "xxx");
}

TEST(Clipboard, ClearedClipboardHasNoText) {
  ASSERT_TRUE(clip::write_text(nullptr, "ok"));
  ASSERT_TRUE(clip::clear(nullptr));
  EXPECT_FALSE(clip::read_text(nullptr));
}

TEST(Clipboard, TextLeftByAProgramThatEndedCanBeRead) {
  ASSERT_TRUE(clip::clear(nullptr));
  harness::Process writer(harness::bin_dir() + "\\clipboard_writer.exe", harness::bin_dir(), "\"ok\"");
  ASSERT_TRUE(writer.started());
  ASSERT_TRUE(writer.wait(std::chrono::seconds(20)));
  EXPECT_EQ(writer.exit_code(), 0u);
  EXPECT_EQ(clip::read_text(nullptr), "ok");
}

}  // namespace
