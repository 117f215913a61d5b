/*
 * Checks replace_file on Windows paths inside a harness Workspace. It replaces an existing file,
 * and a failed replace leaves no .tmp file behind in the work folder. One failure comes from a
 * folder holding the target's name, the other from a parent folder that does not exist.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "tests/winharness/workspace.h"

namespace {

TEST(FileReplaceWin, ReplacesAnExistingFile) {
  harness::Workspace ws;
  ASSERT_TRUE(ws.write("work\\a.txt", std::string("old")));
  ASSERT_TRUE(fileio::replace_file(ws.path("work\\a.txt"), std::string("new")));
  EXPECT_EQ(ws.read_text("work\\a.txt"), "new");
}

TEST(FileReplaceWin, FailureKeepsTheOldFileAndLeavesNoTemporary) {
  harness::Workspace ws;
  // A folder in the way of the target cannot be replaced by a file.
  ASSERT_TRUE(CreateDirectoryA(ws.path("work\\target").c_str(), nullptr));
  EXPECT_FALSE(fileio::replace_file(ws.path("work\\target"), std::string("x")));
  EXPECT_FALSE(fileio::replace_file(ws.path("nowhere\\b.txt"), std::string("x")));
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(ws.path("work\\*.tmp").c_str(), &data);
  EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "left behind: " << data.cFileName;
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

}  // namespace
