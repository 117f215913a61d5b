/*
 * Tests the thickness engine from its smallest pieces up: the argument checks and their messages,
 * the basis terms of each model, the meridian power of a sphere and cylinder, the regime blending
 * with its diameter correction, and CheckedThickness, which chains the checks, the file read and
 * the range test. Tests that need coefficients write a design through a WorkFolder and then read
 * it back by its relative name. Table rows run under SCOPED_TRACE, so a failure names its row.
 */
#include "thickness/thickness_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/work_folder.h"

namespace {

using galbex::Status;

// Rows use it as the smallest float angle that the coordinate and formula checks reject, in either
// sign.
constexpr float kFloatPi = 3.14159274f;  // pi rounded to a float: above pi
// Used to show that every range check rejects NaN, not just values past a bound.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One expected outcome: a label for the trace, the status already computed, and the code and
// detail text it must carry.
struct CheckRow {
  const char* what;
  Status status;
  int code;
  const char* detail;
};

// All statuses are computed while the braced list is built, so every check has run before the
// first comparison is made.
void expect_rows(std::initializer_list<CheckRow> rows) {
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.status.code, row.code);
    EXPECT_EQ(row.status.detail, row.detail);
  }
}

// The rows fix the order of the name checks: null, then length, then a point, then a path or
// device. ".." and "..\X" report the point, not the path. Device names match regardless of case
// and trailing blanks, and "LPT" with a superscript digit counts as a device. Longer or different
// names such as CONE, COM10 and COMA pass.
TEST(Checks, NamesOfOneToEightCharactersWithoutPointPathOrDevice) {
  using galbex::CheckName;
  expect_rows({
      {"8 characters", CheckName("ABCDEFGH"), 0, ""},
      {"1 character", CheckName("A"), 0, ""},
      {"missing", CheckName(nullptr), 1, "Nom NULL"},
      {"9 characters", CheckName("ABCDEFGHI"), 1, "Nom trop long"},
      {"empty", CheckName(""), 1, "Nom trop court"},
      {"point", CheckName("A.B"), 1, "Nom comportant un point"},
      {"parent folder", CheckName(".."), 1, "Nom comportant un point"},
      {"backslash", CheckName("..\\X"), 1, "Nom comportant un point"},
      {"backslash only", CheckName("A\\B"), 1, "Nom comportant un chemin"},
      {"slash", CheckName("A/B"), 1, "Nom comportant un chemin"},
      {"drive", CheckName("C:X"), 1, "Nom comportant un chemin"},
      {"serial port", CheckName("COM1"), 1, "Nom comportant un chemin"},
      {"null device, lower case, blanks", CheckName("nul  "), 1, "Nom comportant un chemin"},
      {"console", CheckName("Con"), 1, "Nom comportant un chemin"},
      {"printer port, superscript", CheckName("LPT\xb9"), 1, "Nom comportant un chemin"},
      {"not a device: CONE", CheckName("CONE"), 0, ""},
      {"not a device: COM10", CheckName("COM10"), 0, ""},
      {"not a device: COMA", CheckName("COMA"), 0, ""},
  });
}

TEST(Checks, BoundsAreInclusiveAndAnglesUseTheWidePi) {
  using namespace galbex;
  const float pi_below = std::nextafter(kFloatPi, 0.0f);  // the float just below pi
  // Each bound is accepted and the value just past it is rejected: diameter 50 to 2500, radius 0
  // to 1000, sphere and cylinder within 100, thinning within 200. For the angle, the float below
  // pi passes and float pi fails. CheckFormula reports only its first failing part, the base.
  expect_rows({
      {"D 50", CheckDiameter(50), 0, ""},
      {"D 2500", CheckDiameter(2500), 0, ""},
      {"D 49.9", CheckDiameter(49.9f), 1, "Mauvais diametre"},
      {"D 2500.1", CheckDiameter(2500.1f), 1, "Mauvais diametre"},
      {"D NaN", CheckDiameter(kNaN), 1, "Mauvais diametre"},
      {"r 0 and 1000", CheckCoordinates(1000, 0), 0, ""},
      {"r -0.1", CheckCoordinates(-0.1f, 0), 1, "Mauvaises coord. 1 : rayon"},
      {"r 1000.1", CheckCoordinates(1000.1f, 0), 1, "Mauvaises coord. 1 : rayon"},
      {"r NaN", CheckCoordinates(kNaN, 0), 1, "Mauvaises coord. 1 : rayon"},
      {"angle below pi", CheckCoordinates(0, pi_below), 0, ""},
      {"angle -(below pi)", CheckCoordinates(0, -pi_below), 0, ""},
      {"angle float pi", CheckCoordinates(0, kFloatPi), 1, "Mauvaises coord. 2 : angle"},
      {"angle -float pi", CheckCoordinates(0, -kFloatPi), 1, "Mauvaises coord. 2 : angle"},
      {"sphere 100", CheckFormula(100, -100, 0), 0, ""},
      {"sphere 100.1", CheckFormula(100.1f, 0, 0), 1, "Mauvaises formule 1 : base"},
      {"cylinder -100.1", CheckFormula(0, -100.1f, 0), 1, "Mauvaises formule 2 : offset"},
      {"axis float pi", CheckFormula(0, 0, kFloatPi), 1, "Mauvaises formule 3 : angle"},
      {"axis NaN", CheckFormula(0, 0, kNaN), 1, "Mauvaises formule 3 : angle"},
      {"sphere checked first", CheckFormula(200, 200, 9), 1, "Mauvaises formule 1 : base"},
      {"thinning 200", CheckThinning(200), 0, ""},
      {"thinning -200", CheckThinning(-200), 0, ""},
      {"thinning 200.1", CheckThinning(200.1f), 1, "Mauvais amincissement"},
  });
}

// With r = 3 and P = 2, each expected entry is a product of powers of these two, so a term using
// the wrong variable or exponent gives a different value.
TEST(BasisRow, TermsOfEachModel) {
  using galbex::BasisRow;
  const double r = 3, p = 2;
  const auto row = [](const galbex::Matrix& m) {
    std::vector<double> v;
    for (int k = 1; k <= m.cols(); ++k) v.push_back(m.at(1, k));
    return v;
  };
  EXPECT_EQ(row(BasisRow(r, p, galbex::kPositiveModel, 4)), (std::vector<double>{1, 2, 27, 18}));
  EXPECT_EQ(row(BasisRow(r, p, galbex::kMiddleModel, 4)), (std::vector<double>{1, 2, 6, 4}));
  EXPECT_EQ(row(BasisRow(r, p, galbex::kNegativeModel, 7)), (std::vector<double>{1, 18, 2, 54, 8, 12, 36}));
  // A model number that is none of the three named models gives a row of zeros.
  EXPECT_EQ(row(BasisRow(r, p, 5, 4)), (std::vector<double>{0, 0, 0, 0}));
  // Asking for more columns than the model has leaves the extra columns at zero.
  EXPECT_EQ(row(BasisRow(r, p, galbex::kPositiveModel, 6)), (std::vector<double>{1, 2, 27, 18, 0, 0}));
}

TEST(MeridianPower, SphereAloneAlongTheAxisAndSpherePlusCylinderAcrossIt) {
  using galbex::MeridianPower;
  // When the angle equals the axis, the cylinder adds nothing and the power is the sphere alone.
  EXPECT_EQ(MeridianPower(1, 2, 0.5f, 0.5f), 1.0f);
  // A quarter turn from the axis, on either side, gives sphere plus cylinder: 1 + 2 = 3.
  EXPECT_EQ(MeridianPower(1, 2, 0, 1.5707964f), 3.0f);
  EXPECT_EQ(MeridianPower(1, 2, 0, -1.5707964f), 3.0f);
  // sin^2 of 30 degrees is a quarter.
  EXPECT_NEAR(MeridianPower(1, 2, 0, 0.5235988f), 1.5f, 2e-7);
  EXPECT_NEAR(MeridianPower(1, 2, 0, -0.5235988f), 1.5f, 2e-7);
  // 150 degrees gives the same power as 30 degrees, because only sin squared of the difference
  // counts.
  EXPECT_NEAR(MeridianPower(1, 2, 0, 2.6179938f), 1.5f, 2e-7);  // 150 degrees
}

// The hand design at r = 64 for every regime, with the blank of the
// reference diameter (512) and with half of it (256), where the positive
// model gains 14 + 3P and the middle one P/2 (see gbv_fixture.h).
TEST(ThicknessAt, RegimesInTheirOrderWithTheDiameterCorrection) {
  gbvtest::WorkFolder folder;
  folder.write_design("HAND", gbvtest::hand_design());
  galbex::Coefficients models;
  // ASSERT stops the test here, so the rows never run on empty models if the file fails to read.
  ASSERT_TRUE(galbex::ReadCoefficientFile("HAND", models).ok());
  struct Row {
    float p;
    double at_512, at_256;
  };
  const Row rows[] = {
      // P >= 2.5: positive 40.25 - 3.75P (+ 14 + 3P)
      {3, 29, 29 + 14 + 9},
      {2.5f, 30.875, 30.875 + 14 + 7.5},
      // 1.5 < P < 2.5: (2.5 - P) middle + (P - 1.5) positive, both corrected
      {2, 0.5 * 30.5 + 0.5 * 32.75, 0.5 * (30.5 + 1) + 0.5 * (32.75 + 14 + 6)},
      {1.75f, 0.75 * 30 + 0.25 * 33.6875, 0.75 * (30 + 0.875) + 0.25 * (33.6875 + 14 + 5.25)},
      // 0 <= P <= 1.5: middle 30 - 1.75P + P^2, corrected
      {1.5f, 29.625, 29.625 + 0.75},
      {1, 29.25, 29.25 + 0.5},
      {0, 30, 30},
      // -1.5 <= P <= 0: middle, never corrected
      {-1, 32.75, 32.75},
      {-1.5f, 34.875, 34.875},
      // -2.5 < P < -1.5: (P + 2.5) middle - (P + 1.5) negative
      {-2, 0.5 * 37.5 + 0.5 * 29.6875, 0.5 * 37.5 + 0.5 * 29.6875},
      // P <= -2.5: negative 20 - 2.6875P + 0.078125P^2 - 0.5P^3
      {-2.5f, 20 + 6.71875 + 0.48828125 + 7.8125, 35.01953125},
      {-3, 20 + 8.0625 + 0.703125 + 13.5, 42.265625},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.p);
    // With a cylinder of 0 the angle has no effect and P is the sphere. Every expected value is
    // exact in binary, for example 0.5 x 30.5 + 0.5 x 32.75 = 31.625, so an exact float comparison
    // is possible.
    EXPECT_EQ(galbex::ThicknessAt(64, 0.3f, row.p, 0, 0, 512, 512, 0, models), static_cast<float>(row.at_512));
    EXPECT_EQ(galbex::ThicknessAt(64, 0.3f, row.p, 0, 0, 512, 256, 0, models), static_cast<float>(row.at_256));
  }
}

TEST(ThicknessAt, CylinderActsThroughTheMeridianAndTheThinningIsSubtracted) {
  gbvtest::WorkFolder folder;
  folder.write_design("HAND", gbvtest::hand_design());
  galbex::Coefficients models;
  ASSERT_TRUE(galbex::ReadCoefficientFile("HAND", models).ok());
  // S 1, C 2: P = 1 along the axis (middle model), 3 across it (positive).
  EXPECT_EQ(galbex::ThicknessAt(64, 0.25f, 1, 2, 0.25f, 512, 512, 0, models), 29.25f);
  // A quarter turn across the axis gives P = 3, which is the positive model's 29.
  EXPECT_EQ(galbex::ThicknessAt(64, 1.5707964f, 1, 2, 0, 512, 512, 0, models), 29.0f);
  // The thinning is subtracted: 29 - 4 = 25. A negative thinning of -10.5 adds to it, giving 39.5.
  EXPECT_EQ(galbex::ThicknessAt(64, 0.3f, 3, 0, 0, 512, 512, 4, models), 25.0f);
  EXPECT_EQ(galbex::ThicknessAt(64, 0.3f, 3, 0, 0, 512, 512, -10.5f, models), 39.5f);
}

TEST(CheckedThickness, ChecksInOrderThenTheFileThenTheRange) {
  gbvtest::WorkFolder folder;
  folder.write_design("HAND", gbvtest::hand_design());
  folder.write_design("T300", gbvtest::constant_design(300));
  folder.write_design("T3001", gbvtest::constant_design(300.1));
  folder.write_design("TNEG", gbvtest::constant_design(-0.1));
  folder.write_design("TNAN", gbvtest::constant_design(std::nan("")));
  struct Row {
    const char* what;
    const char* name;
    float d, r, theta, s, thinning;
    int code;
    const char* detail;
    float thickness;  // -1: not written
  };
  // The rows fix the order of the checks: name, diameter, point, formula, thinning, file, range.
  // Argument failures give code 1, a file that cannot open gives code 2 with its errno, and an
  // out-of-range thickness gives code 3. In the code 3 rows the value is still written, unlike the
  // earlier failures, which leave t at -1. The range 0 to 300 is inclusive and is applied after
  // thinning: 300 - 200 = 100 passes.
  const Row rows[] = {
      {"hand", "HAND", 512, 64, 0, 3, 0, 0, "", 29},
      {"name first", "TOOLONGNAME", 10, -1, 9, 500, 999, 1, "Nom trop long", -1},
      {"diameter before the point", "HAND", 10, -1, 0, 3, 0, 1, "Mauvais diametre", -1},
      {"point before the formula", "HAND", 512, 64, kFloatPi, 500, 0, 1, "Mauvaises coord. 2 : angle", -1},
      {"formula before the thinning", "HAND", 512, 64, 0, 500, 999, 1, "Mauvaises formule 1 : base", -1},
      {"thinning", "HAND", 512, 64, 0, 3, 200.5f, 1, "Mauvais amincissement", -1},
      {"missing file", "NONE", 512, 64, 0, 3, 0, 2, "Ouverture fichier impossible - Errno = 2", -1},
      {"exactly 300", "T300", 512, 64, 0, 3, 0, 0, "", 300},
      {"above 300", "T3001", 512, 64, 0, 3, 0, 3, "Verre trop \xe9pais", 300.1f},
      {"below 0", "TNEG", 512, 64, 0, 3, 0, 3, "Pas de mati\xe8re en ce point", -0.1f},
      {"thinning of 200", "T300", 512, 64, 0, 3, 200, 0, "", 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    float t = -1;
    const Status s = galbex::CheckedThickness(row.name, row.d, row.r, row.theta, row.s, 0, 0, row.thinning, t);
    EXPECT_EQ(s.code, row.code);
    EXPECT_EQ(s.detail, row.detail);
    EXPECT_EQ(t, row.thickness);
  }
  float t = 0;
  // A NaN thickness read from the file must fail with kNoMaterial rather than pass the range test.
  const Status s = galbex::CheckedThickness("TNAN", 512, 64, 0, 3, 0, 0, 0, t);
  EXPECT_EQ(s.code, galbex::kNoMaterial) << "a thickness that is not a number passed";
}

TEST(CheckedThickness, AChangedFileIsUsedAtTheNextEvaluation) {
  gbvtest::WorkFolder folder;
  float t = 0;
  folder.write_design("SWAP", gbvtest::constant_design(12));
  ASSERT_TRUE(galbex::CheckedThickness("SWAP", 512, 64, 0, 3, 0, 0, 0, t).ok());
  EXPECT_EQ(t, 12.0f);
  // Rewriting the same name with new values must change the next result, so the test fails if an
  // evaluation reuses earlier coefficients for an unchanged name.
  folder.write_design("SWAP", gbvtest::constant_design(34));
  ASSERT_TRUE(galbex::CheckedThickness("SWAP", 512, 64, 0, 3, 0, 0, 0, t).ok());
  EXPECT_EQ(t, 34.0f);
}

}  // namespace
