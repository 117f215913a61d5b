// The library's files written to a folder: job files from traced pictures
// and from shape files, shape files appended to, 72-radius files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lenscontour/contour72.h"
#include "lenscontour/radius_text.h"
#include "lenscontour/shape_job.h"
#include "lenscontour/text_files.h"
#include "lenscontour/text_mode.h"
#include "lenscontour/traced_job.h"
#include "tests/lenscontour/job_fixture.h"
#include "tests/lenscontour/lens_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// orkim.dat with 62 values "v1" to "v62", CR LF line ends.
std::string orkim_input() {
  std::string text;
  for (int k = 1; k <= 62; ++k) text += "v" + std::to_string(k) + "\r\n";
  return text;
}

// The stored job file up to "radiusl=": hand-written first and last lines.
bool starts_as_a_job_file(const std::string& stored) {
  return stored.rfind("[job]\r\nShop=012\r\nNumeroShop=005\r\nDate=v1\r\nTime=v2\r\n", 0) == 0 &&
         stored.find("\r\nLeftBaseFrame=v62\r\nradiusl=") != std::string::npos;
}

// The radius text after key in the stored file.
std::optional<radius::Whole> radii_after(const std::string& stored, const std::string& key) {
  const std::size_t at = stored.find(key);
  if (at == std::string::npos) return std::nullopt;
  return radius::decode(textmode::from_file(stored.substr(at + key.size())));
}

std::string shape_file(const std::string& first) { return first + "," + std::string(1023, '\x7f'); }

class JobWriting : public ::testing::Test {
 protected:
  testfs::TempFolder folder;
};

TEST_F(JobWriting, TextFilesAreWrittenInTextModeAndAppendedTo) {
  ASSERT_TRUE(textfiles::write_text("a.txt", "one\ntwo"));
  EXPECT_EQ(testfs::read("a.txt"), "one\r\ntwo");
  ASSERT_TRUE(textfiles::append_text("a.txt", "\nthree"));
  EXPECT_EQ(testfs::read("a.txt"), "one\r\ntwo\r\nthree");
  ASSERT_TRUE(textfiles::append_text("new.txt", "x"));
  EXPECT_EQ(testfs::read("new.txt"), "x");
  // A folder in the way cannot be read: it is not replaced.
  std::filesystem::create_directory("folder.txt");
  EXPECT_FALSE(textfiles::append_text("folder.txt", "x"));
  EXPECT_TRUE(std::filesystem::is_directory("folder.txt"));
  EXPECT_FALSE(textfiles::write_text("missing/a.txt", "x"));
  EXPECT_FALSE(textfiles::append_text("missing/a.txt", "x"));
}

TEST_F(JobWriting, BothLensesOfATracedPicture) {
  testfs::write("orkim.dat", orkim_input());
  // Facing the customer: the left lens on the right of the picture around
  // (440, 250), the right lens around (150, 250), the limit between them.
  auto picture = lenspic::circle(592, 496, 440, 250, 100);
  lenspic::draw_circle(picture, 150, 250, 80);
  const auto untouched = picture;
  ASSERT_TRUE(orkim::trace_left(picture, {"012005bi.jts", 440, 250, 0.1f, 295}));
  const auto left_only = testfs::read("012005bi.jts");
  ASSERT_TRUE(left_only);
  EXPECT_TRUE(starts_as_a_job_file(*left_only));
  EXPECT_EQ(left_only->find("radiusr="), std::string::npos);
  ASSERT_TRUE(orkim::trace_right(picture, {"012005bi.jts", 150, 250, 0.1f, 295}));

  const auto stored = testfs::read("012005bi.jts");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->substr(0, left_only->size()), *left_only);
  EXPECT_EQ(stored->substr(left_only->size(), 10), "\r\nradiusr=");
  const auto left = radii_after(*stored, "radiusl=");
  const auto right = radii_after(*stored, "radiusr=");
  ASSERT_TRUE(left && right);
  for (int v : *left) ASSERT_NEAR(v, 1000, 15);
  for (int v : *right) ASSERT_NEAR(v, 800, 15);
  // Nothing after the right radius text.
  const std::string tail = textmode::from_file(stored->substr(stored->find("radiusr=") + 8));
  EXPECT_EQ(tail.size(), std::to_string((*right)[0]).size() + 1 + 1023);

  // The picture changed only by red dots.
  int dots = 0;
  for (int y = 0; y < 496; ++y) {
    for (int x = 0; x < 592; ++x) {
      if (picture.get(x, y) == untouched.get(x, y)) continue;
      ASSERT_EQ(picture.get(x, y), (dib::Bgr{0, 0, 255})) << x << "," << y;
      ++dots;
    }
  }
  EXPECT_GT(dots, 500);
}

TEST_F(JobWriting, AWholeJobFileByteForByte) {
  // One white pixel per lens, in its first quadrant: (+3, +4) from the left
  // lens's centre and (+6, +8) from the right one's. Every angle finds it or
  // repeats it, so the radii are 5 and 10 pixels all round; at 0.25 mm per
  // pixel (25 hundredths) they are 125 and 250.
  testfs::write("orkim.dat", jobfixture::numbered_input(62, "\r\n"));
  auto left = lenspic::black(60, 40), right = lenspic::black(60, 40);
  left.set(33, 24, lenspic::kWhite);
  right.set(36, 28, lenspic::kWhite);
  ASSERT_TRUE(orkim::trace_left(left, {"012005bi.jts", 30, 20, 0.25f, 10}));
  ASSERT_TRUE(orkim::trace_right(right, {"012005bi.jts", 30, 20, 0.25f, 50}));
  const std::string expected =
      jobfixture::stored(std::string(jobfixture::kNumberedHeader) + jobfixture::flat_radius_text("125") +
                         "\nradiusr=" + jobfixture::flat_radius_text("250"));
  EXPECT_EQ(testfs::read("012005bi.jts"), expected);
  // The first dot of each lens, at 0 degrees.
  EXPECT_EQ(left.get(35, 20), (dib::Bgr{0, 0, 255}));
  EXPECT_EQ(right.get(40, 20), (dib::Bgr{0, 0, 255}));
}

TEST_F(JobWriting, WithoutTheJobInputTheJobFileIsLeftAlone) {
  testfs::write("012005bi.jts", "previous job");
  auto picture = lenspic::circle(300, 300, 150, 150, 100);
  EXPECT_FALSE(orkim::trace_left(picture, {"012005bi.jts", 150, 150, 0.1f, 20}));
  EXPECT_EQ(testfs::read("012005bi.jts"), "previous job");
  testfs::write("orkim.dat", orkim_input());
  EXPECT_FALSE(orkim::trace_left(picture, {"no-folder/012005bi.jts", 150, 150, 0.1f, 20}));
  EXPECT_FALSE(orkim::trace_right(picture, {"no-folder/012005bi.jts", 150, 150, 0.1f, 20}));
}

TEST_F(JobWriting, AJobFileFromAPairOfShapeFiles) {
  testfs::write("orkim.dat", orkim_input());
  testfs::write("formeg.orr", shape_file("2500"));
  testfs::write("formed.orr", shape_file("1800"));
  std::vector<int> radii(1024, -1);
  ASSERT_TRUE(orkim::create_from_shapes(0.1f, radii.data(), "forme", "012005bi.jts", 2000, 1500));
  EXPECT_EQ(radii, std::vector<int>(1024, 1800));  // the right shape's, decoded
  const auto stored = testfs::read("012005bi.jts");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(starts_as_a_job_file(*stored));
  const std::size_t right_key = stored->find("\r\nradiusr=");
  ASSERT_NE(right_key, std::string::npos);
  const auto left = radii_after(stored->substr(0, right_key), "radiusl=");
  const auto right = radii_after(*stored, "radiusr=");
  ASSERT_TRUE(left && right);
  // Stretched to 2000 across and 1500 up, whatever the shape's own size.
  for (const auto* shape : {&*left, &*right}) {
    EXPECT_NEAR((*shape)[0], 2000, 1);
    EXPECT_NEAR((*shape)[256], 1500, 1);
    EXPECT_NEAR((*shape)[512], 2000, 1);
    EXPECT_NEAR((*shape)[768], 1500, 1);
  }
}

TEST_F(JobWriting, AMissingOrShortShapeLeavesTheJobFileAlone) {
  using Text = std::optional<std::string>;
  struct Row {
    const char* name;
    bool orkim;
    Text left;
    Text right;
    float scale;
  };
  const std::string good = shape_file("2500");
  const Row rows[] = {
      {"no job input", false, good, good, 0.1f},
      {"no right shape", true, good, std::nullopt, 0.1f},
      {"no left shape", true, std::nullopt, good, 0.1f},
      {"short right shape", true, good, "2500,\x7f\x7f", 0.1f},
      {"shape without extent", true, good, shape_file("0"), 0.1f},
      {"scale 0", true, good, good, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const char* name : {"orkim.dat", "formeg.orr", "formed.orr"}) std::filesystem::remove(name);
    if (row.orkim) testfs::write("orkim.dat", orkim_input());
    if (row.left) testfs::write("formeg.orr", *row.left);
    if (row.right) testfs::write("formed.orr", *row.right);
    testfs::write("job.jts", "previous job");
    EXPECT_FALSE(orkim::create_from_shapes(row.scale, nullptr, "forme", "job.jts", 2000, 2000));
    EXPECT_EQ(testfs::read("job.jts"), "previous job");
  }
  // With every input there, the same call writes the job file.
  testfs::write("formed.orr", good);
  EXPECT_TRUE(orkim::create_from_shapes(0.1f, nullptr, "forme", "job.jts", 2000, 2000));
  EXPECT_NE(testfs::read("job.jts"), "previous job");
}

TEST_F(JobWriting, ShapeFilesAreReadAndAppendedTo) {
  testfs::write("x.orr", shape_file("2500"));
  auto points = std::make_unique<shape::Record[]>(1024);
  std::vector<int> radii(1024, 0);
  float max_x = -1, max_y = -1;
  ASSERT_TRUE(orkim::decode_shape_file("x.orr", 0.5f, points.get(), radii.data(), max_x, max_y));
  EXPECT_EQ(radii[1000], 2500);
  EXPECT_EQ(max_x, 50.0f);
  EXPECT_FALSE(orkim::decode_shape_file("none.orr", 0.5f, points.get(), radii.data(), max_x, max_y));

  // Appending never empties: 1000, 1001, 999, then 999 again, after the
  // existing bytes; the byte 10 of a -117 step is stored as CR LF.
  auto polar = std::make_unique<shape::Record[]>(1024);
  for (int k = 0; k < 1024; ++k) polar[k][0] = 999, polar[k][1] = k * 0.3515625;
  polar[0][0] = 1000;
  polar[1][0] = 1001;
  polar[5][0] = 882;
  testfs::write("out.orr", "kept");
  ASSERT_TRUE(orkim::encode_shape_file("out.orr", polar.get()));
  std::string expected = "kept1000,\x80\x7d\x7f\x7f\r\n\xf4";
  expected.append(1023 - 6, '\x7f');
  EXPECT_EQ(testfs::read("out.orr"), expected);
  EXPECT_FALSE(orkim::encode_shape_file("no-folder/out.orr", polar.get()));
}

TEST_F(JobWriting, SeventyTwoRadiusFilesReplaceTheOldOne) {
  auto picture = lenspic::black(100, 60);
  picture.set(23, 34, lenspic::kWhite);  // (+3, +4) from (20, 30)
  testfs::write("r72.txt", "an older and much longer file that must not survive");
  ASSERT_TRUE(contour::detect_into_file(picture, contour::Detection::drilled_left, "r72.txt", 20, 30));
  std::string expected = "5.000000";
  for (int j = 1; j < 72; ++j) expected += ",5.000000";
  EXPECT_EQ(testfs::read("r72.txt"), expected);
}

}  // namespace
