#include "dialogs/versalis/comparison_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ComparisonFiles, EachVariantHasItsOwnPhotoFile) {
  struct Row {
    long long number;
    std::optional<std::string> path;
  };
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
  EXPECT_EQ(versalis::thumbnail_path("Ronde12"), "..\\Monture\\Ronde12.bmp");
  EXPECT_EQ(versalis::right_lens_path("Ronde12"), "..\\Monture\\Ronde12g.bmp");
  EXPECT_EQ(versalis::left_lens_path("Ronde12"), "..\\Monture\\Ronde12d.bmp");
}

TEST(ComparisonFiles, AVariantWithoutNameHasNoPictures) {
  EXPECT_EQ(versalis::thumbnail_path(""), std::nullopt);
  EXPECT_EQ(versalis::right_lens_path(""), std::nullopt);
  EXPECT_EQ(versalis::left_lens_path(""), std::nullopt);
}

TEST(ComparisonFiles, FixedFiles) {
  EXPECT_STREQ(versalis::kPhotoPath, "..\\Images\\PHOTOT.BMP");
  EXPECT_STREQ(versalis::kConfirmedPhotoPath, "..\\Images\\Photoct.Bmp");
  EXPECT_STREQ(versalis::kCursorPath, "Croix.cur");
}

}  // namespace
