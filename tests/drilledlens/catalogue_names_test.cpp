/*
 * Checks the guard on catalogue names and the path builders that rely on it: each builder returns
 * a path exactly when is_safe_catalogue_name accepts the name, and the name shown in diagnostics
 * loses its folder and its last extension.
 */
#include "drilledlens/catalogue_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Accepted are names of up to 127 characters, including spaces, a single dot and a non-ASCII byte
// such as 0xE9; refused are 128 characters, the empty name, a backslash, slash or colon, two dots
// in a row anywhere, and control bytes from tab and NUL to 0x1F and 0x7F.
TEST(CatalogueNames, NamesThatCouldLeaveTheFolderAreRefused) {
  struct Row {
    std::string name;
    bool safe;
  };
  const Row rows[] = {
      {"R01", true},
      {"rond.bmp", true},
      {" r02 ", true},
      {"a.b", true},
      {"\xE9t\xE9", true},  // été
      {std::string(127, 'x'), true},
      {std::string(128, 'x'), false},
      {"", false},
      {"a\\b", false},
      {"a/b", false},
      {"c:x", false},
      {"..", false},
      {"..x", false},
      {"a..b", false},
      {"x..", false},
      {"R\tX", false},
      {std::string("R\0X", 3), false},
      {"\x01x", false},
      {"x\x1F", false},
      {"x\x7F", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(rudevi::is_safe_catalogue_name(r.name), r.safe);
    EXPECT_EQ(rudevi::glyph_path(r.name).has_value(), r.safe);
    EXPECT_EQ(rudevi::thumbnail_path(r.name).has_value(), r.safe);
    EXPECT_EQ(rudevi::lens_picture_paths(r.name).has_value(), r.safe);
  }
}

TEST(CatalogueNames, PathsInTheirFolders) {
  // A glyph name keeps its own extension, while the thumbnail and lens pictures get .bmp appended,
  // the lens pair with d for left and g for right.
  EXPECT_EQ(rudevi::glyph_path("rond.bmp"), "..\\IMAGES\\rond.bmp");
  EXPECT_EQ(rudevi::thumbnail_path("R01"), "..\\Monture\\R01.bmp");
  const auto lens = rudevi::lens_picture_paths("R01");
  ASSERT_TRUE(lens);
  EXPECT_EQ(lens->left, "..\\MONTURE\\R01d.bmp");
  EXPECT_EQ(lens->right, "..\\MONTURE\\R01g.bmp");
}

TEST(CatalogueNames, TheDiagnosticsNameHasNoFolderNorExtension) {
  struct Row {
    const char* stem;
    const char* shown;
  };
  // Worked: a.b.c loses only .c, dir\f.bmp loses both folder and extension, and .x is all
  // extension, so nothing is left.
  const Row rows[] = {{"R01", "R01"}, {"R01.x", "R01"}, {"a.b.c", "a.b"}, {"dir\\f.bmp", "f"}, {"", ""}, {".x", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stem);
    EXPECT_EQ(rudevi::lens_display_name(r.stem), r.shown);
  }
}

}  // namespace
