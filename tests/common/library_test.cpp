/*
 * Checks win::load_library and win::find_entry while message boxes are recorded. A DLL that cannot
 * be loaded gives an empty Library and one box naming the file. A found entry raises no box. A
 * missing entry, or any lookup in a null module, gives nullptr and one box naming the entry,
 * always with an empty title.
 */
#include "common/win/library.h"

#include <gtest/gtest.h>

#include "tests/winharness/message_boxes.h"

namespace {

using harness::MessageBoxRecorder;
using harness::RecordedBox;

TEST(Library, MissingLibraryIsReportedWithItsFileName) {
  MessageBoxRecorder boxes;
  win::Library lib = win::load_library("nothere.dll");
  EXPECT_FALSE(lib);
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"nothere.dll manquante", ""}}));
}

TEST(Library, MissingEntryIsReportedWithItsName) {
  MessageBoxRecorder boxes;
  win::Library lib = win::load_library("kernel32.dll");
  ASSERT_TRUE(lib);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_NE(win::find_entry(lib.get(), "GetTickCount"), nullptr);
  EXPECT_EQ(win::find_entry(lib.get(), "CleanImage"), nullptr);
  EXPECT_EQ(win::find_entry(nullptr, "Load"), nullptr);
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"CleanImage non charg\xe9"
                                                      "e",
                                                      ""},
                                                     {"Load non charg\xe9"
                                                      "e",
                                                      ""}}));
}

}  // namespace
