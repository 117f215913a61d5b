// Tracol.dll's contour, job-file and shape-file exports as a host uses them:
// files written in a working folder, bitmaps returned, message boxes shown
// instead of the process ending.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lenscontour/radius_text.h"
#include "lenscontour/text_mode.h"
#include "tests/lenscontour/job_fixture.h"
#include "tests/lenscontour/lens_pictures.h"
#include "tests/lenscontour/tracol_dll.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using harness::RecordedBox;
using tracoltest::Detect;
using tracoltest::Measure;
using tracoltest::Record;

// The one box every failing job-file or shape-file call in these tests is expected to raise;
// shown() must equal this list exactly, so a second box fails the check.
const std::vector<RecordedBox> kOrkimBox{{"Erreur fichier Orkim", ""}};
// The one box each detection export raises when its radii file cannot be opened.
const std::vector<RecordedBox> kOpenBox{{"Erreur ouverture fichier", ""}};

std::string orkim_input() {
  std::string text;
  for (int k = 1; k <= 62; ++k) text += (k == 2 ? std::string("***") : "v" + std::to_string(k)) + "\r\n";
  return text;
}

// Lets string literals be passed where the export types take char*.
char* text(const char* s) { return const_cast<char*>(s); }

// Adds a working folder and a message-box recorder to the loaded DLL. Paths such as
// "work\\job.jts" name files in that folder, where the exports read and write.
class TracolFiles : public tracoltest::TracolDll {
 protected:
  harness::Workspace ws;
  harness::MessageBoxRecorder boxes;

  // Returns the boxes recorded since the last call and then clears them. Each check therefore sees
  // only the boxes raised by the calls just before it.
  std::vector<RecordedBox> shown() {
    auto b = boxes.boxes();
    boxes.clear();
    return b;
  }
};

// Decodes the radii text between the end of key and end, exclusive. end is the offset of the next
// key, or the text's size for the last one, and must not lie before the value's start. With
// "radiusl=" at 100 and end 900, the slice starts at 108 and is 792 characters long. Returns
// nullopt when key is absent; otherwise it returns whatever radius::decode makes of the slice.
std::optional<radius::Whole> radii_after(const std::string& stored, const std::string& key, std::size_t end) {
  const std::size_t at = stored.find(key);
  if (at == std::string::npos) return std::nullopt;
  return radius::decode(textmode::from_file(stored.substr(at + key.size(), end - at - key.size())));
}

// Left lens: a radius-100 circle at (440, 250). Right lens: a radius-80 circle at (150, 250). Both
// are traced into one job file at 0.1 mm per pixel.
TEST_F(TracolFiles, TracingBothLensesWritesTheJobFile) {
  ASSERT_TRUE(ws.write("work\\orkim.dat", orkim_input()));
  // Both exports have the Measure shape: job name, centre x and y, bitmap, millimetres per pixel,
  // and a last int.
  auto gauche = dll.entry<Measure>("GaucheOrrkim");
  auto droite = dll.entry<Measure>("DroiteOrrkim");
  // Facing the customer: left lens on the right of the photo.
  auto picture = lenspic::circle(592, 496, 440, 250, 100);
  lenspic::draw_circle(picture, 150, 250, 80);

  // Both calls name the same job file, so the right-lens call must keep what the left one wrote;
  // the checks below find radiusl= and then radiusr= in that one file.
  const auto left = run(picture, [&](HBITMAP b) { return gauche(text("012005bi.jts"), 440, 250, b, 0.1f, 295); });
  ASSERT_TRUE(left);
  const auto right = run(picture, [&](HBITMAP b) { return droite(text("012005bi.jts"), 150, 250, b, 0.1f, 295); });
  ASSERT_TRUE(right);
  EXPECT_TRUE(shown().empty());

  const auto stored = ws.read_text("work\\012005bi.jts");
  ASSERT_TRUE(stored);
  // rfind(…, 0) is 0 only when the file starts with this header. "012" and "005" are the first six
  // digits of the job name, split into threes.
  EXPECT_EQ(stored->rfind("[job]\r\nShop=012\r\nNumeroShop=005\r\nDate=v1\r\nTime=\r\nName=v3\r\n", 0), 0u);
  // The right radii come after the left ones, so this offset ends the left radii text.
  const std::size_t right_key = stored->find("\r\nradiusr=");
  ASSERT_NE(right_key, std::string::npos);
  EXPECT_NE(stored->find("\r\nLeftBaseFrame=v62\r\nradiusl="), std::string::npos);
  const auto l = radii_after(*stored, "radiusl=", right_key);
  const auto r = radii_after(*stored, "radiusr=", stored->size());
  ASSERT_TRUE(l && r);
  // 100 px at 0.1 mm per pixel is 10 mm, stored as 1000 hundredths; the 80 px circle gives 800.
  // The tolerance of 15 allows for the pixel steps of a traced edge.
  for (int v : *l) ASSERT_NEAR(v, 1000, 15);
  for (int v : *r) ASSERT_NEAR(v, 800, 15);

  // The returned pictures differ from the input by red dots only.
  for (const auto* out : {&*left, &*right}) {
    // Every pixel that differs from the input must be pure red, and more than 400 must differ,
    // enough for a drawn contour.
    int dots = 0;
    for (int y = 0; y < 496; ++y) {
      for (int x = 0; x < 592; ++x) {
        if (out->get(x, y) == picture.get(x, y)) continue;
        ASSERT_EQ(out->get(x, y), (dib::Bgr{0, 0, 255})) << x << "," << y;
        ++dots;
      }
    }
    EXPECT_GT(dots, 400);
  }
}

TEST_F(TracolFiles, TheJobFileByteForByte) {
  // One white pixel per lens in its first quadrant, (+3, +4) and (+6, +8)
  // from the centre: radii of 5 and 10 pixels all round, 125 and 250
  // hundredths at 0.25 mm per pixel.
  ASSERT_TRUE(ws.write("work\\orkim.dat", jobfixture::numbered_input(62, "\r\n")));
  auto left = lenspic::black(60, 40), right = lenspic::black(60, 40);
  left.set(33, 24, lenspic::kWhite);
  right.set(36, 28, lenspic::kWhite);
  const auto left_out = run(
      left, [&](HBITMAP b) { return dll.entry<Measure>("GaucheOrrkim")(text("012005bi.jts"), 30, 20, b, 0.25f, 10); });
  const auto right_out = run(
      right, [&](HBITMAP b) { return dll.entry<Measure>("DroiteOrrkim")(text("012005bi.jts"), 30, 20, b, 0.25f, 50); });
  ASSERT_TRUE(left_out && right_out);
  EXPECT_TRUE(shown().empty());
  // The whole file is compared: the header built from the numbered orkim.dat, then the left radii,
  // all 125, and the right radii, all 250.
  EXPECT_EQ(ws.read_text("work\\012005bi.jts"),
            jobfixture::stored(std::string(jobfixture::kNumberedHeader) + jobfixture::flat_radius_text("125") +
                               "\nradiusr=" + jobfixture::flat_radius_text("250")));
}

// The job file is seeded first, so any failing call that truncated or rewrote it would show up in
// the later reads.
TEST_F(TracolFiles, FileErrorsShowTheBoxAndLeaveTheJobFileAlone) {
  auto gauche = dll.entry<Measure>("GaucheOrrkim");
  auto droite = dll.entry<Measure>("DroiteOrrkim");
  win::Bitmap picture = harness::make_bitmap(lenspic::circle(300, 200, 150, 100, 50));
  ASSERT_TRUE(ws.write("work\\job.jts", std::string("previous job")));

  // No orkim.dat: the box, no bitmap, the old job file kept.
  EXPECT_EQ(gauche(text("job.jts"), 150, 100, picture.get(), 0.1f, 10), nullptr);
  EXPECT_EQ(shown(), kOrkimBox);
  EXPECT_EQ(ws.read_text("work\\job.jts"), "previous job");

  ASSERT_TRUE(ws.write("work\\orkim.dat", orkim_input()));
  // With orkim.dat present, a job path in a missing folder and a null job name each still give no
  // bitmap and the same box, for both exports.
  for (Measure f : {gauche, droite}) {
    EXPECT_EQ(f(text("no-folder\\job.jts"), 150, 100, picture.get(), 0.1f, 10), nullptr);
    EXPECT_EQ(shown(), kOrkimBox);
    EXPECT_EQ(f(nullptr, 150, 100, picture.get(), 0.1f, 10), nullptr);
    EXPECT_EQ(shown(), kOrkimBox);
  }
  // No picture: nothing to trace, nothing written, no box.
  EXPECT_EQ(gauche(text("job.jts"), 150, 100, nullptr, 0.1f, 10), nullptr);
  EXPECT_TRUE(shown().empty());
  // After every failure above, the seeded content is still there.
  EXPECT_EQ(ws.read_text("work\\job.jts"), "previous job");
}

// Centres far outside the 120 x 80 picture, including INT_MAX and INT_MIN, and last ints of -7 and
// INT_MAX must still give a bitmap and radii that decode, with no box.
TEST_F(TracolFiles, CentresOutsideThePictureAreClamped) {
  ASSERT_TRUE(ws.write("work\\orkim.dat", orkim_input()));
  auto gauche = dll.entry<Measure>("GaucheOrrkim");
  win::Bitmap picture = harness::make_bitmap(lenspic::circle(120, 80, 60, 40, 30));
  for (auto [cx, cy, limit] :
       {std::tuple{-5000, 40, 10}, {60, 100000, -7}, {2147483647, -2147483647 - 1, 2147483647}}) {
    win::Bitmap out(gauche(text("job.jts"), cx, cy, picture.get(), 0.1f, limit));
    EXPECT_TRUE(out);
    const auto stored = ws.read_text("work\\job.jts");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(radii_after(*stored, "radiusl=", stored->size()));
  }
  EXPECT_TRUE(shown().empty());
}

// A single spike of 1210 at index 0 in 1024 zeros; the call returns the count it smoothed. The
// checked values are 110 at index 0 (1210 / 11), 100 at the last index, 10 at index 10 and 0 at
// index 11. A null array returns 0.
TEST_F(TracolFiles, LissageRayonSmoothsInPlace) {
  auto lissage = dll.entry<int(__cdecl*)(double*)>("Lissage_Rayon");
  std::vector<double> radii(1024, 0.0);
  radii[0] = 1210;
  EXPECT_EQ(lissage(radii.data()), 1024);
  EXPECT_EQ(radii[0], 110.0);
  EXPECT_EQ(radii[1023], 100.0);
  EXPECT_EQ(radii[10], 10.0);
  EXPECT_EQ(radii[11], 0.0);
  EXPECT_EQ(lissage(nullptr), 0);
}

// Shop 12 and numero 5 are zero-padded to three digits each, "012" then "005". Two letters follow,
// from the day of the year: day / 26 and day % 26 counted from 'a'. On 15 February the day is 31 +
// 15 = 46, giving "bu".
TEST_F(TracolFiles, FichierOrkimNamesTheJobAfterToday) {
  auto fichier = dll.entry<int(__cdecl*)(int, int, char*)>("FichierOrkim");
  char name[32];
  std::memset(name, 0x55, sizeof name);
  SYSTEMTIME before, after;
  // The time is read before and after the call, so a name made just across midnight still matches
  // one of the two.
  GetLocalTime(&before);
  ASSERT_EQ(fichier(5, 12, name), 0);
  GetLocalTime(&after);
  // Day of the year, by the calendar.
  auto letters = [](const SYSTEMTIME& t) {
    static const int days_before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The test's leap rule looks only at year % 4, adding a day after February.
    const int day = days_before[t.wMonth - 1] + t.wDay + (t.wMonth > 2 && t.wYear % 4 == 0 ? 1 : 0);
    return std::string{static_cast<char>('a' + day / 26), static_cast<char>('a' + day % 26)};
  };
  const std::string got(name);
  EXPECT_TRUE(got == "012005" + letters(before) + ".jts" || got == "012005" + letters(after) + ".jts") << got;
  // "012005xx.jts" is 12 characters, and its terminator is at index 12. Index 13 onwards must keep
  // the 0x55 fill, so the export writes nothing past the name.
  for (int i = 13; i < 32; ++i) EXPECT_EQ(name[i], 0x55) << i;

  // Values that don't fit three digits, and negative values, return non-zero. They set only
  // name[0] to the terminator and leave every other byte alone.
  for (auto [numero, shop] : {std::pair{1000, 1}, {1, 1000}, {-1, 1}, {1, -5}}) {
    std::memset(name, 0x55, sizeof name);
    EXPECT_NE(fichier(numero, shop, name), 0);
    EXPECT_EQ(name[0], '\0');
    for (int i = 1; i < 32; ++i) ASSERT_EQ(name[i], 0x55) << i;
  }
  EXPECT_NE(fichier(1, 1, nullptr), 0);
  EXPECT_TRUE(shown().empty());
}

// A shape file: the first radius in decimal, a comma, then 1023 copies of one byte, so 1024 radii
// in all.
std::string shape_file(int first) { return std::to_string(first) + "," + std::string(1023, '\x7f'); }

TEST_F(TracolFiles, CreateOrrkimWritesAJobFromTwoShapeFiles) {
  // Arguments: millimetres per pixel, a 1024-int radii output, the shape-file prefix ("forme"
  // reads formeg.orr and formed.orr), the job name and two floats.
  auto create = dll.entry<void(__cdecl*)(float, int*, char*, char*, float, float)>("createOrrkim");
  ASSERT_TRUE(ws.write("work\\orkim.dat", orkim_input()));
  ASSERT_TRUE(ws.write("work\\formeg.orr", shape_file(2500)));
  ASSERT_TRUE(ws.write("work\\formed.orr", shape_file(1700)));
  std::vector<int> radii(1024, -1);
  create(0.1f, radii.data(), text("forme"), text("347128ab.jts"), 2000, 2000);
  EXPECT_TRUE(shown().empty());
  // The int array ends up holding the right shape's 1700 everywhere, while the job file stores
  // about 2000 on both sides.
  EXPECT_EQ(radii, std::vector<int>(1024, 1700));
  const auto stored = ws.read_text("work\\347128ab.jts");
  ASSERT_TRUE(stored);
  // As with the traced jobs, Shop and NumeroShop are the first six digits of the job name.
  EXPECT_EQ(stored->rfind("[job]\r\nShop=347\r\nNumeroShop=128\r\n", 0), 0u);
  const std::size_t right_key = stored->find("\r\nradiusr=");
  ASSERT_NE(right_key, std::string::npos);
  const auto l = radii_after(*stored, "radiusl=", right_key);
  const auto r = radii_after(*stored, "radiusr=", stored->size());
  ASSERT_TRUE(l && r);
  for (int v : *l) ASSERT_NEAR(v, 2000, 1);
  for (int v : *r) ASSERT_NEAR(v, 2000, 1);

  // A missing right shape: the box, and the job file as it was.
  ASSERT_TRUE(DeleteFileA(ws.path("work\\formed.orr").c_str()));
  create(0.1f, radii.data(), text("forme"), text("347128ab.jts"), 2000, 2000);
  EXPECT_EQ(shown(), kOrkimBox);
  EXPECT_EQ(ws.read_text("work\\347128ab.jts"), stored);
  // A short one, and a zero scale, likewise.
  ASSERT_TRUE(ws.write("work\\formed.orr", std::string("1700,\x7f")));
  create(0.1f, radii.data(), text("forme"), text("347128ab.jts"), 2000, 2000);
  EXPECT_EQ(shown(), kOrkimBox);
  ASSERT_TRUE(ws.write("work\\formed.orr", shape_file(1700)));
  create(0.0f, radii.data(), text("forme"), text("347128ab.jts"), 2000, 2000);
  EXPECT_EQ(shown(), kOrkimBox);
  EXPECT_EQ(ws.read_text("work\\347128ab.jts"), stored);
}

TEST_F(TracolFiles, ShapeStepsOneByOne) {
  // A Record holds two doubles. In points, decodeOrrkim fills the first with a length in pixels;
  // in polar, rescaleOrrkim fills a radius and an angle in degrees.
  auto decode = dll.entry<void(__cdecl*)(float, Record*, int*, char*, float*, float*)>("decodeOrrkim");
  auto rescale = dll.entry<void(__cdecl*)(Record*, const Record*, float, float, float, float)>("rescaleOrrkim");
  auto encode = dll.entry<void(__cdecl*)(const Record*, char*)>("encodeOrrkim");
  ASSERT_TRUE(ws.write("work\\shape.orr", shape_file(2500)));
  auto points = std::make_unique<Record[]>(1024);
  auto polar = std::make_unique<Record[]>(1024);
  std::vector<int> radii(1024, 0);
  float max_x = -1, max_y = -1;
  // 2500 hundredths is 25 mm, which at 0.5 mm per pixel is 50 px. That gives the maxima and the
  // first point's value of 50.
  decode(0.5f, points.get(), radii.data(), text("shape.orr"), &max_x, &max_y);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(radii[700], 2500);
  EXPECT_EQ(max_x, 50.0f);
  EXPECT_EQ(max_y, 50.0f);
  EXPECT_EQ(points[0][0], 50.0);

  // Rescaled so the maxima become 10: the radius at point 0 is 10. Point 512 of 1024 is halfway
  // round, at 180 degrees.
  rescale(polar.get(), points.get(), max_x, max_y, 10, 10);
  EXPECT_TRUE(shown().empty());
  EXPECT_NEAR(polar[0][0], 10.0, 1e-9);
  EXPECT_NEAR(polar[512][1], 180.0, 1e-5);

  // encodeOrrkim appends: 1000, 1001, 999... after what the file holds.
  for (int k = 0; k < 1024; ++k) polar[k][0] = 999.5;
  polar[0][0] = 1000;
  polar[1][0] = 1001;
  ASSERT_TRUE(ws.write("work\\out.orr", std::string("kept")));
  encode(polar.get(), text("out.orr"));
  // After "kept" come 1000 in decimal and a comma, then 1023 single bytes, one per further radius.
  // This is the same layout shape_file builds.
  std::string expected = "kept1000,\x80\x7d";
  expected.append(1021, '\x7f');
  EXPECT_EQ(ws.read_text("work\\out.orr"), expected);
  EXPECT_TRUE(shown().empty());

  // Failures: the box, the caller's values left alone.
  std::fill(radii.begin(), radii.end(), -3);
  max_x = max_y = -3;
  decode(0.5f, points.get(), radii.data(), text("missing.orr"), &max_x, &max_y);
  EXPECT_EQ(shown(), kOrkimBox);
  decode(0.0f, points.get(), radii.data(), text("shape.orr"), &max_x, &max_y);
  EXPECT_EQ(shown(), kOrkimBox);
  // Neither failed decode touched the radii array or the maxima.
  EXPECT_EQ(radii[0], -3);
  EXPECT_EQ(max_x, -3.0f);
  polar[0][0] = -3;
  // A zero maximum makes rescaleOrrkim fail with the box and leave polar as it was.
  rescale(polar.get(), points.get(), 0, 1, 1, 1);
  EXPECT_EQ(shown(), kOrkimBox);
  EXPECT_EQ(polar[0][0], -3.0);
  encode(polar.get(), text("no-folder\\out.orr"));
  EXPECT_EQ(shown(), kOrkimBox);
}

// Each detection export overwrites its text file with 72 comma-separated radii and draws dots in
// its own colour on the returned picture.
TEST_F(TracolFiles, DetectionsWriteSeventyTwoRadii) {
  struct Row {
    const char* name;
    int cx;
    double expected;
    dib::Bgr dot;
  };
  // A circle of radius 100 around (150, 250), in the left half.
  const auto picture = lenspic::circle(592, 496, 150, 250, 100);
  const Row rows[] = {
      {"detectionContour", 150, 46.0, {0, 0, 255}},
      {"detectionVerreRudeviGauche", 150, 100.0, {0, 128, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The file starts 2000 characters long, so a complete rewrite is needed for exactly 72 values
    // to parse.
    ASSERT_TRUE(ws.write("work\\r72.txt", std::string(2000, 'x')));
    auto detect = dll.entry<Detect>(row.name);
    const auto out = run(picture, [&](HBITMAP b) { return detect(text("r72.txt"), row.cx, 250, b); });
    ASSERT_TRUE(out);
    const auto stored = ws.read_text("work\\r72.txt");
    ASSERT_TRUE(stored);
    std::vector<double> values;
    std::size_t at = 0;
    // The last field runs to the end of the text. After it, at passes the size and the loop stops.
    while (at <= stored->size()) {
      std::size_t comma = stored->find(',', at);
      if (comma == std::string::npos) comma = stored->size();
      values.push_back(std::stod(stored->substr(at, comma - at)));
      // The '.' must sit seven characters before the field's end, leaving six decimals. For
      // "100.000000" it is at index 3, which is 10 - 7.
      EXPECT_EQ(stored->substr(at, comma - at).find('.'), comma - at - 7);  // six decimals
      at = comma + 1;
    }
    ASSERT_EQ(values.size(), 72u);
    for (double v : values) EXPECT_NEAR(v, row.expected, row.expected / 100);
    // values[0] is taken as the radius straight along +x from the centre, so the dot colour must
    // sit at that pixel.
    EXPECT_EQ(out->get(static_cast<int>(row.cx + values[0]), 250), row.dot);
  }
  // The right drilled lens looks in the right half only: nothing there.
  ASSERT_TRUE(ws.write("work\\r72.txt", std::string("old")));
  const auto none = run(picture, [&](HBITMAP b) {
    return dll.entry<Detect>("detectionVerreRudeviDroite")(text("r72.txt"), 440, 250, b);
  });
  ASSERT_TRUE(none);
  std::string zeros = "0.000000";
  for (int j = 1; j < 72; ++j) zeros += ",0.000000";
  EXPECT_EQ(ws.read_text("work\\r72.txt"), zeros);
  EXPECT_TRUE(shown().empty());
}

// For all three exports, a missing folder and a null name each give the open box and no bitmap. A
// null bitmap gives neither a bitmap nor a box.
TEST_F(TracolFiles, DetectionFileErrorsShowTheBox) {
  win::Bitmap picture = harness::make_bitmap(lenspic::circle(200, 100, 50, 50, 20));
  for (const char* name : {"detectionContour", "detectionVerreRudeviGauche", "detectionVerreRudeviDroite"}) {
    SCOPED_TRACE(name);
    auto detect = dll.entry<Detect>(name);
    EXPECT_EQ(detect(text("no-folder\\r72.txt"), 50, 50, picture.get()), nullptr);
    EXPECT_EQ(shown(), kOpenBox);
    EXPECT_EQ(detect(nullptr, 50, 50, picture.get()), nullptr);
    EXPECT_EQ(shown(), kOpenBox);
    EXPECT_EQ(detect(text("r72.txt"), 50, 50, nullptr), nullptr);
    EXPECT_TRUE(shown().empty());
  }
}

}  // namespace
