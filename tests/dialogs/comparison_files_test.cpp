/*
 * Tests the file names the comparison dialog uses, all relative paths with backslash separators.
 * Each variant number has one photo file, and three pictures are derived from a frame's name.
 * There are a few fixed paths. leave_photo runs a writer for a path and makes sure a failed write
 * leaves no file there afterwards.
 */
#include "dialogs/versalis/comparison_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

TEST(ComparisonFiles, EachVariantHasItsOwnPhotoFile) {
  struct Row {
    long long number;
    std::optional<std::string> path;
  };
  // Only numbers 1 to 4 have a photo path. Any other number gives none, including 0, 5, negatives
  // and the smallest 32-bit value.
  const Row rows[] = {
      {1, "..\\Images\\Photovt1.Bmp"},
      {2, "..\\Images\\Photovt2.Bmp"},
      {3, "..\\Images\\Photovt3.Bmp"},
      {4, "..\\Images\\Photovt4.Bmp"},
      {0, std::nullopt},
      {5, std::nullopt},
      {-1, std::nullopt},
      {10, std::nullopt},
      {-2147483648LL, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    EXPECT_EQ(versalis::variant_photo_path(r.number), r.path);
  }
}

TEST(ComparisonFiles, AFramesPicturesAreItsNameWithTheirSuffixes) {
  // Each picture is the name under the same folder: no suffix for the thumbnail, g for
  // right_lens_path and d for left_lens_path.
  EXPECT_EQ(versalis::thumbnail_path("Ronde12"), "..\\Monture\\Ronde12.bmp");
  EXPECT_EQ(versalis::right_lens_path("Ronde12"), "..\\Monture\\Ronde12g.bmp");
  EXPECT_EQ(versalis::left_lens_path("Ronde12"), "..\\Monture\\Ronde12d.bmp");
}

TEST(ComparisonFiles, AVariantWithoutNameHasNoPictures) {
  // An empty name gives no path for any of the three pictures.
  EXPECT_EQ(versalis::thumbnail_path(""), std::nullopt);
  EXPECT_EQ(versalis::right_lens_path(""), std::nullopt);
  EXPECT_EQ(versalis::left_lens_path(""), std::nullopt);
}

TEST(ComparisonFiles, FixedFiles) {
  EXPECT_STREQ(versalis::kPhotoPath, "..\\Images\\PHOTOT.BMP");
  EXPECT_STREQ(versalis::kConfirmedPhotoPath, "..\\Images\\Photoct.Bmp");
  EXPECT_STREQ(versalis::kCursorPath, "Croix.cur");
}

TEST(ComparisonFiles, APhotoNotWrittenLeavesNoFileOfAnEarlierCall) {
  struct Row {
    const char* name;
    bool earlier_file;                   // a picture left by an earlier call
    bool writes;                         // the picture is written
    bool left;                           // leave_photo's answer
    std::optional<std::string> content;  // the file afterwards
  };
  // leave_photo returns the writer's answer. When the writer reports failure, the file at that
  // path is gone afterwards, even one left by an earlier call.
  const Row rows[] = {
      {"written over an earlier picture", true, true, true, "new"},
      {"written where there was none", false, true, true, "new"},
      {"not written: the earlier picture goes", true, false, false, std::nullopt},
      {"not written where there was none", false, false, false, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row gets a new folder, and the earlier picture is written only when the row asks for
    // it, before leave_photo runs.
    testfs::TempFolder folder;
    if (r.earlier_file) testfs::write("Photovt1.Bmp", std::string("old"));
    std::vector<std::string> written_to;
    const bool left = versalis::leave_photo("Photovt1.Bmp", [&](const std::string& path) {
      written_to.push_back(path);
      if (r.writes) testfs::write(path, std::string("new"));
      return r.writes;
    });
    EXPECT_EQ(left, r.left);
    // The writer is called exactly once, with the path given to leave_photo.
    EXPECT_EQ(written_to, std::vector<std::string>{"Photovt1.Bmp"});
    EXPECT_EQ(testfs::read("Photovt1.Bmp"), r.content);
  }
}

}  // namespace
