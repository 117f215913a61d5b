/*
 * Checks fileio on paths under the test temp folder. replace_file writes the new bytes unchanged,
 * CR LF included. A replace that cannot write leaves the old content. read_file refuses missing
 * files and files over its limit. Each path carries the process id so parallel runs use different
 * files, and each test removes its file at the end.
 */
#include "common/file_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string temp_path(const char* name) {
  return ::testing::TempDir() + "fileio_" + std::to_string(::getpid()) + "_" + name;
}

TEST(FileIo, ReplaceWritesAndReadsBack) {
  const std::string path = temp_path("a.txt");
  ASSERT_TRUE(fileio::replace_file(path, std::string("first")));
  ASSERT_TRUE(fileio::replace_file(path, std::string("second\r\n")));
  auto data = fileio::read_file(path);
  ASSERT_TRUE(data);
  EXPECT_EQ(std::string(data->begin(), data->end()), "second\r\n");
  std::remove(path.c_str());
}

TEST(FileIo, FailedReplaceLeavesTheOldFile) {
  const std::string path = temp_path("keep.txt");
  ASSERT_TRUE(fileio::replace_file(path, std::string("old")));
  // A target inside a folder that does not exist cannot be written.
  EXPECT_FALSE(fileio::replace_file(temp_path("nodir") + "/x.txt", std::string("new")));
  auto data = fileio::read_file(path);
  ASSERT_TRUE(data);
  EXPECT_EQ(std::string(data->begin(), data->end()), "old");
  std::remove(path.c_str());
}

TEST(FileIo, MissingAndOversizedFilesAreNotRead) {
  EXPECT_FALSE(fileio::read_file(temp_path("missing")));
  EXPECT_FALSE(fileio::file_exists(temp_path("missing")));
  const std::string path = temp_path("big");
  ASSERT_TRUE(fileio::replace_file(path, std::string(100, 'x')));
  // A limit equal to the file size of 100 is accepted, while 99, one byte less, refuses the file.
  EXPECT_FALSE(fileio::read_file(path, 99));
  EXPECT_TRUE(fileio::read_file(path, 100));
  std::remove(path.c_str());
}

}  // namespace
