#include "thickness/thickness_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/shown_messages.h"
#include "tests/thickness/work_folder.h"

namespace {

using galbex::CalcFields;
using galbex::PointThicknessArgs;
using galbex::ThinnestEdgeArgs;

using Shown = gbvtest::ShownMessages;

// Linear in the power, the same at every radius:
//   positive 40 - 4P, middle 30 - P, negative 20 - 3P.
gbvtest::Design linear_design() {
  gbvtest::Design d;
  d.positive = {40, -4, 0, 0};
  d.middle = {30, -1, 0, 0};
  d.negative = {20, 0, -3, 0, 0, 0, 0};
  return d;
}

const char* const kConcave[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
const char* const kConvex[] = {"V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};

class PointThicknesses : public ::testing::Test {
 protected:
  PointThicknesses() {
    for (int i = 0; i < 8; ++i) {
      args.designs[i] = kConcave[i];
      args.designs[8 + i] = kConvex[i];
    }
    args.lens_code = "CCE";
    args.radius[0] = args.radius[1] = 64;
    args.angle[0] = args.angle[1] = 0;
    for (auto& eye : args.eye) eye = {"51.2", "-3", "0", "0"};
  }
  // Constant thicknesses 15, 25, ... 85 (tenths of a millimetre) for the
  // designs 1 to 8 of both kinds.
  void constant_designs() {
    for (int i = 0; i < 8; ++i) {
      folder.write_design(kConcave[i], gbvtest::constant_design(15 + 10 * i));
      folder.write_design(kConvex[i], gbvtest::constant_design(15 + 10 * i));
    }
  }
  std::optional<std::string> run() { return galbex::PointThicknesses(args, shown.show()); }

  gbvtest::WorkFolder folder;
  PointThicknessArgs args;
  Shown shown;
};

TEST_F(PointThicknesses, SixteenThicknessesInMillimetres) {
  constant_designs();
  for (const char* code : {"CCE", "CVE", "CCE-extra"}) {
    SCOPED_TRACE(code);
    args.lens_code = code;
    EXPECT_EQ(run(), "1.5;2.5;3.5;4.5;5.5;6.5;7.5;8.5;1.5;2.5;3.5;4.5;5.5;6.5;7.5;8.5");
  }
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(PointThicknesses, ConcaveBlankIsTwiceThePointsDistance) {
  constant_designs();
  folder.write_design("C2", gbvtest::hand_design());
  // Eye 1: P = -3, the negative model at r = 64: 42.265625. Eye 2: P = 3
  // with the blank 2 x 64 = 128: the positive model shifted to its value at
  // the reference half-diameter 256 whatever the point: 40 - 12 + 2^24/2^20
  // + 2^16 x 3/2^14 = 56.
  args.eye[1].sphere = "3";
  EXPECT_EQ(run(), "1.5;4.2;3.5;4.5;5.5;6.5;7.5;8.5;1.5;5.6;3.5;4.5;5.5;6.5;7.5;8.5");
  args.radius[1] = 100;
  EXPECT_EQ(run(), "1.5;4.2;3.5;4.5;5.5;6.5;7.5;8.5;1.5;5.6;3.5;4.5;5.5;6.5;7.5;8.5");
}

TEST_F(PointThicknesses, ZeroSphereLeansToTheLensKind) {
  // The middle model 20 + 100P: 19 at P = -0.01, 21 at P = +0.01.
  gbvtest::Design sign = gbvtest::constant_design(20);
  sign.middle = {20, 100, 0, 0};
  constant_designs();
  folder.write_design("C1", sign);
  folder.write_design("V1", sign);
  args.eye[0].sphere = "0";
  args.lens_code = "CCE";
  EXPECT_EQ(run()->substr(0, 4), "1.9;");
  args.lens_code = "CVE";
  EXPECT_EQ(run()->substr(0, 4), "2.1;");
}

TEST_F(PointThicknesses, ConvexCentreCorrection) {
  constant_designs();
  folder.write_design("V1", linear_design());
  args.lens_code = "CVE";
  struct Row {
    const char *sphere, *cylinder;
    float reference;
    const char* thickness;
  };
  // Along the axis the point's power is the sphere. Corrected: T + T1 - T2,
  // T1 at the power sphere + cylinder, T2 at the reference power.
  const Row rows[] = {
      {"3", "1", 3.5f, "2.6"},  // 28 + (40 - 16) - (40 - 14) = 26
      {"-2", "3", 0, "2.8"},    // (32 + 26)/2 + (30 - 1) - 30 = 28: the cylinder outweighs the sphere
      {"-2", "2", 0, "2.9"},    // (32 + 26)/2 = 29: no correction
      {"2", "0", 0, "3.0"},     // (28 + 32)/2 = 30: no cylinder, no correction
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.sphere) + " " + row.cylinder);
    args.eye[0] = {"51.2", row.sphere, row.cylinder, "0"};
    args.reference_power[0] = row.reference;
    EXPECT_EQ(run()->substr(0, 4), std::string(row.thickness) + ";");
  }
}

TEST_F(PointThicknesses, CorrectedThicknessRoundedOnce) {
  // Middle model 20.003, positive 30.5. S 1, C 2, the point along the axis
  // and the reference power 1: T = T2 = 20.003 and T1 = 30.5, so the point
  // is 30.5 thick, 3.05 mm, written 3.1 (30.5 x 0.1 lies just above 3.05).
  gbvtest::Design d = gbvtest::constant_design(30.5);
  d.middle[0] = 20.003;
  constant_designs();
  folder.write_design("V1", d);
  args.lens_code = "CVE";
  args.eye[0] = {"51.2", "1", "2", "0"};
  args.reference_power[0] = 1;
  EXPECT_EQ(run()->substr(0, 4), "3.1;");
}

TEST_F(PointThicknesses, AxisInDegreesAndAnglesBeyondPi) {
  constant_designs();
  folder.write_design("V1", linear_design());
  args.lens_code = "CVE";
  // S 1, C 2 (corrected: T1 = 40 - 12 = 28, T2 at reference 0 = 30), the
  // point a quarter turn up: across an axis of 0 (or 180) P = 3, T = 28;
  // along an axis of 90, P = 1, T = 29.
  args.angle[0] = 1.5707964f;
  struct Row {
    const char* axis;
    const char* thickness;
  };
  for (const Row& row : {Row{"0", "2.6"}, Row{"180", "2.6"}, Row{"90", "2.7"}}) {
    SCOPED_TRACE(row.axis);
    args.eye[0] = {"51.2", "1", "2", row.axis};
    EXPECT_EQ(run()->substr(0, 4), std::string(row.thickness) + ";");
  }
  // 3.2 radians is taken as 3.2 - 2 pi.
  args.angle[0] = 3.2f;
  EXPECT_TRUE(run());
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(PointThicknesses, OnlyTheFirstFailureIsShownAndTheLastDecides) {
  constant_designs();
  // Design 3 has no file, design 5 a bad name: only the first is shown, and
  // with the last evaluation fine the result keeps their slots empty.
  args.designs[2] = "NONE";
  args.designs[4] = "A.B";
  EXPECT_EQ(run(), "1.5;2.5;;4.5;;6.5;7.5;8.5;1.5;2.5;;4.5;;6.5;7.5;8.5");
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Epaisseur:Fichier inexistant"}));

  // Only eye 2 of design 8 fails: shown, and no result although 15 slots
  // were computed. Design 8 is 400 thick for positive powers, which only
  // eye 2 has.
  shown.boxes.clear();
  args.designs[2] = "C3";
  args.designs[4] = "C5";
  gbvtest::Design thick = gbvtest::constant_design(20);
  thick.positive[0] = 400;
  folder.write_design("C8", thick);
  args.eye[1].sphere = "3";
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Epaisseur:Bord non calculable"}));
}

TEST_F(PointThicknesses, AFailingCorrectionFailsThePoint) {
  constant_designs();
  args.lens_code = "CVE";
  // T1 at sphere + cylinder = 110 is out of range although the point
  // itself (60, 50) is not.
  args.eye[1] = {"51.2", "60", "50", "0"};
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Epaisseur:Parametres hors normes"}));
  // T2 at a reference power of 150.
  shown.boxes.clear();
  args.eye[1] = {"51.2", "2", "1", "0"};
  args.reference_power[1] = 150;
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Epaisseur:Parametres hors normes"}));
}

TEST_F(PointThicknesses, UnknownLensCodeEvaluatesNothing) {
  constant_designs();
  for (const char* code : {"CC", "XYZ", "", "cce"}) {
    args.lens_code = code;
    EXPECT_EQ(run(), std::nullopt) << code;
  }
  args.lens_code = nullptr;
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_TRUE(shown.boxes.empty());
}

// CalculEpaiPrecVerre: outlines of columns A (vertical) and B (horizontal)
// for eye 1, C and D for eye 2, each with `count` values of which the last
// is not a point.
CalcFields columns(const std::vector<std::pair<double, double>>& eye1,
                   const std::vector<std::pair<double, double>>& eye2, int count) {
  std::vector<double> v(static_cast<std::size_t>(4 * count), 0.0);
  for (std::size_t k = 0; k < eye1.size(); ++k) {
    v[k] = eye1[k].first;
    v[count + k] = eye1[k].second;
  }
  for (std::size_t k = 0; k < eye2.size(); ++k) {
    v[2 * count + k] = eye2[k].first;
    v[3 * count + k] = eye2[k].second;
  }
  return CalcFields(v);
}

class ThinnestEdges : public ::testing::Test {
 protected:
  ThinnestEdges() {
    static const char* const names[] = {"D1", "D2",  "D3",  "D4",  "D5",  "D6",  "D7",  "D8",
                                        "D9", "D10", "D11", "D12", "D13", "D14", "D15", "D16"};
    for (int i = 0; i < 16; ++i) args.designs[i] = names[i];
    // Middle model 40 - r/32 at P = 1 (reference 600 = the blank of 60 mm,
    // so no diameter shift).
    gbvtest::Design edge = gbvtest::constant_design(40);
    edge.reference_diameter = 600;
    edge.middle = {40, 0, -1.0 / 32, 0};
    folder.write_design("D3", edge);
    folder.write_design("D4", linear_design());
    args.scale = 0.5f;
    args.design = 3;
    args.centre_h = 300;
    args.offset[0] = 50;  // eye 1 at horizontal 250
    args.offset[1] = 60;  // eye 2 at horizontal 360
    args.centre_v[0] = 100;
    args.centre_v[1] = 120;
    for (auto& eye : args.eye) eye = {"60", "1", "0", "0"};
  }
  gbvtest::WorkFolder folder;
  ThinnestEdgeArgs args;
};

TEST_F(ThinnestEdges, ThinnestPointOfEachEyeTheLaterOfEqualOnes) {
  // Eye 1 (100, 250): 10 mm right (36.875), 20 mm up (33.75), 15 mm left
  // (35.3125), 20 mm down (33.75): the fourth. Eye 2 (120, 360): 30 mm up
  // (30.625) first, then nearer points.
  const CalcFields input =
      columns({{100, 270}, {60, 250}, {100, 220}, {140, 250}}, {{60, 360}, {120, 380}, {100, 360}, {120, 340}}, 5);
  args.count = 5;
  EXPECT_EQ(galbex::ThinnestEdges(args, input), "3.4;20.0;4;3.1;30.0;1");
}

TEST_F(ThinnestEdges, CentreCorrectionAtThePointsOwnMeridianPower) {
  // Linear design, S 2, C 2, axis 0: at each point T2 is T itself (same
  // power, no radius term), so every point gets T1 = 40 - 4 x 4 = 24 and
  // the last one wins; uncorrected, the point straight up (P = 4) would be
  // the only one at 24.
  args.design = 4;
  for (auto& eye : args.eye) eye = {"60", "2", "2", "0"};
  const CalcFields input = columns({{100, 270}, {60, 250}, {100, 280}}, {{120, 380}, {80, 360}, {120, 390}}, 4);
  args.count = 4;
  EXPECT_EQ(galbex::ThinnestEdges(args, input), "2.4;15.0;3;2.4;15.0;3");
}

TEST_F(ThinnestEdges, NothingIsEvaluatedWithoutDesignOrPoints) {
  const CalcFields input = columns({{100, 270}}, {{120, 380}}, 2);
  args.count = 2;
  EXPECT_TRUE(galbex::ThinnestEdges(args, input));
  for (int design : {0, 17, -1}) {
    args.design = design;
    EXPECT_EQ(galbex::ThinnestEdges(args, input), std::nullopt) << design;
  }
  args.design = 3;
  for (int count : {1, 0, -5, 202}) {
    args.count = count;
    EXPECT_EQ(galbex::ThinnestEdges(args, input), std::nullopt) << count;
  }
}

TEST_F(ThinnestEdges, TheLastPointDecidesAndFailedEyesStayEmpty) {
  // Eye 2's last point is out of range (600 mm away): no result.
  args.count = 3;
  EXPECT_EQ(galbex::ThinnestEdges(args, columns({{100, 270}, {60, 250}}, {{120, 380}, {120, 1560}}, 3)), std::nullopt);
  // Eye 1 has no usable blank: its fields stay empty.
  args.eye[0].blank_diameter = "2";
  EXPECT_EQ(galbex::ThinnestEdges(args, columns({{100, 270}, {60, 250}}, {{120, 380}, {60, 360}}, 3)), ";;;3.1;30.0;2");
}

}  // namespace
