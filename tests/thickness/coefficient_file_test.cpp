/*
 * Tests ReadCoefficientFile, which reads "<name>.GBV" from the current folder. It checks that the
 * positive, middle and negative part sizes are 4, 4 and 7, then fills Coefficients with the
 * reference diameter and the three coefficient columns. Failures come back as a Status code with a
 * detail text. Each test works inside a WorkFolder and builds its files with gbv_bytes from a
 * Design, starting from hand_design.
 */
#include "thickness/coefficient_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/work_folder.h"

namespace {

using galbex::Coefficients;
using galbex::ReadCoefficientFile;

TEST(CoefficientFile, ReadsTheThreeModelsAndTheReferenceDiameter) {
  gbvtest::WorkFolder folder;
  gbvtest::Design d = gbvtest::hand_design();
  d.reference_diameter = 600.3;  // not a float: narrowed on reading
  // 185 bytes is the whole layout: the last coefficient block ends at 185, as the offsets listed
  // below show.
  ASSERT_EQ(gbvtest::gbv_bytes(d).size(), 185u);
  folder.write_design("HAND", d);

  Coefficients c;
  const galbex::Status s = ReadCoefficientFile("HAND", c);
  ASSERT_EQ(s.code, galbex::kOk) << s.detail;
  // The expected value is the float 600.3f, the stored number narrowed.
  EXPECT_EQ(c.reference_diameter, 600.3f);
  ASSERT_EQ(c.positive.rows(), 4);
  ASSERT_EQ(c.middle.rows(), 4);
  ASSERT_EQ(c.negative.rows(), 7);
  // The coefficient tables are indexed from 1, in one column.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.positive.at(i + 1, 1), d.positive[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.middle.at(i + 1, 1), d.middle[i]) << i;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(c.negative.at(i + 1, 1), d.negative[i]) << i;
}

TEST(CoefficientFile, BytesAfterTheLastCoefficientAreIgnored) {
  gbvtest::WorkFolder folder;
  auto bytes = gbvtest::gbv_bytes(gbvtest::hand_design());
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  // The five extra bytes come after byte 185, past everything the reader uses.
  testfs::write("LONGER.GBV", bytes);
  Coefficients c;
  EXPECT_EQ(ReadCoefficientFile("LONGER", c).code, galbex::kOk);
  // The last negative coefficient, 1/262144, is read from the bytes before the padding.
  EXPECT_EQ(c.negative.at(7, 1), 1.0 / (1 << 18));
}

TEST(CoefficientFile, AMissingFileGivesCode2WithTheErrorNumber) {
  gbvtest::WorkFolder folder;
  Coefficients c;
  const galbex::Status s = ReadCoefficientFile("ABSENT", c);
  EXPECT_EQ(s.code, galbex::kNoFile);
  // 2 is the errno of opening a file that does not exist.
  EXPECT_EQ(s.detail, "Ouverture fichier impossible - Errno = 2");
}

TEST(CoefficientFile, NoFileHandleLeftGivesCode5) {
  gbvtest::WorkFolder folder;
  folder.write_design("HAND", gbvtest::hand_design());
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit low = saved;
  // A soft limit of 64 makes it quick to use up every descriptor; saved is put back afterwards.
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  // Use up every descriptor the process may still open.
  std::vector<std::FILE*> held;
  while (std::FILE* f = std::fopen("/dev/null", "rb")) held.push_back(f);
  // errno is read right after the failing fopen, before any other call can change it.
  const int exhausted = errno;
  Coefficients c;
  const galbex::Status s = ReadCoefficientFile("HAND", c);
  // Files are closed and the limit restored before any ASSERT, since a failed ASSERT returns and
  // would leave the process without descriptors.
  for (std::FILE* f : held) std::fclose(f);
  setrlimit(RLIMIT_NOFILE, &saved);

  ASSERT_EQ(exhausted, EMFILE);
  EXPECT_EQ(s.code, galbex::kNoFileHandle);
  EXPECT_EQ(s.detail, "Ouverture fichier impossible - Plus de handle");
}

TEST(CoefficientFile, AFileShorterThanItsLayoutIsAReadFailure) {
  struct Row {
    std::size_t length;
    const char* detail;
  };
  // Offsets: sizes at 51, 53, 55; diameter at 57; coefficients at 65, 97
  // and 129 to 185.
  const Row rows[] = {
      {0, "Lecture fichier impossible - DimPos"},
      {20, "Lecture fichier impossible - DimPos"},  // inside the header
      {50, "Lecture fichier impossible - DimPos"},
      {52, "Lecture fichier impossible - DimPos"},
      {53, "Lecture fichier impossible - DimMid"},
      {55, "Lecture fichier impossible - DimNeg"},
      {57, "Lecture fichier impossible - Diametre"},
      {64, "Lecture fichier impossible - Diametre"},
      {65, "Lecture DimPos impossible"},
      {96, "Lecture DimPos impossible"},
      {97, "Lecture DimMid impossible"},
      {128, "Lecture DimMid impossible"},
      {129, "Lecture DimNeg impossible"},
      {184, "Lecture DimNeg impossible"},
  };
  gbvtest::WorkFolder folder;
  const auto full = gbvtest::gbv_bytes(gbvtest::hand_design());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    // Each row rewrites SHORT.GBV as the first `length` bytes of a full file.
    testfs::write("SHORT.GBV", std::vector<std::uint8_t>(full.begin(), full.begin() + row.length));
    Coefficients c;
    const galbex::Status s = ReadCoefficientFile("SHORT", c);
    // Every length ends inside a field. That field is named in the detail: "DimPos" up to byte 52,
    // "DimMid" at 53, and so on. The wording changes once the cut falls in the coefficient blocks.
    EXPECT_EQ(s.code, galbex::kReadFailed);
    EXPECT_EQ(s.detail, row.detail);
  }
}

TEST(CoefficientFile, PartSizesOtherThan4_4_7AreRefused) {
  struct Row {
    std::int16_t pos, mid, neg;
    const char* detail;
  };
  // Only the first size that differs from 4, 4, 7 is named, with its value, checked in the order
  // positive, middle, negative.
  const Row rows[] = {
      {5, 4, 7, "Ancienne version de fichier GBV - DimPos = 5"},
      {4, 4, 6, "Ancienne version de fichier GBV - DimNeg = 6"},
      {4, 3, 7, "Ancienne version de fichier GBV - DimMid = 3"},
      {4, 5, 6, "Ancienne version de fichier GBV - DimMid = 5"},    // the middle one before the negative one
      {-1, 4, 6, "Ancienne version de fichier GBV - DimPos = -1"},  // DimPos first
  };
  gbvtest::WorkFolder folder;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.detail);
    gbvtest::Design d = gbvtest::hand_design();
    d.dim_pos = row.pos;
    d.dim_mid = row.mid;
    d.dim_neg = row.neg;
    // The OLD design is rewritten for each row before it is read.
    folder.write_design("OLD", d);
    Coefficients c;
    const galbex::Status s = ReadCoefficientFile("OLD", c);
    EXPECT_EQ(s.code, galbex::kOldModule);
    EXPECT_EQ(s.detail, row.detail);
  }
}

}  // namespace
