#include "thickness/weight_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/shown_messages.h"
#include "tests/thickness/work_folder.h"

namespace {

using galbex::CalcFields;
using galbex::WeightArgs;

using Shown = gbvtest::ShownMessages;

const char* const kNames[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
                              "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};
// Constant thicknesses (tenths of a millimetre) of designs 1 to 8 of each
// kind.
const double kThickness[] = {40, 20, 10, 30, 40, 5, 35, 25};

// Both eyes' centres at vertical 250, horizontal 400 - 100; the outline a
// diamond of 100 units (28 mm) around it: top, right, bottom, left. Its
// volume at a constant thickness t is t x 560^2 x 112 / 225000 mm3 (the
// 112 samples of the diamond, see lens_volume_test.cpp), 0.15610311 g per
// tenth of a millimetre at a density of 1.
class Weights : public ::testing::Test {
 protected:
  Weights() {
    for (int i = 0; i < 16; ++i) args.designs[i] = kNames[i];
    for (int i = 0; i < 8; ++i) {
      folder.write_design(kNames[i], gbvtest::constant_design(kThickness[i]));
      folder.write_design(kNames[8 + i], gbvtest::constant_design(kThickness[i]));
    }
    args.lens_code = "CVP";
    args.unit = "GRAMME";
    args.centre_h = 400;
    args.offset[0] = args.offset[1] = 100;
    args.centre_v[0] = args.centre_v[1] = 250;
    for (auto& eye : args.eye) eye = {"60", "-2", "0.5", "30"};
    outline(100);
  }
  // The diamond outline of half-diagonal r units, with the densities 1 to 8
  // at 1 and 9 to 18 at 2, then the design number and the two thinnings.
  void outline(double r, double design = 3, double thin1 = 0.5, double thin2 = 1) {
    args.count = 5;
    std::vector<double> v = {250 - r, 250, 250 + r, 250, -1, 300, 300 + r, 300, 300 - r, -1};
    for (int d = 1; d <= 18; ++d) v.push_back(d <= 8 ? 1.0 : 2.0);
    v.push_back(design);
    v.push_back(thin1);
    v.push_back(thin2);
    fields = CalcFields(v);
  }
  std::optional<std::string> one_design() { return galbex::DesignWeights(args, fields, shown.show()); }
  std::optional<std::string> compare() { return galbex::CompareWeights(args, fields, shown.show()); }

  gbvtest::WorkFolder folder;
  WeightArgs args;
  CalcFields fields{{}};
  Shown shown;
};

TEST_F(Weights, OneDesignBothEyesWithoutAndWithThinning) {
  // Design 3 at density 1 (fields say 3.9: truncated). The constant 10
  // thinned by 0.5 mm and 1 mm: 5 and 0.
  outline(100, 3.9);
  EXPECT_EQ(one_design(), "1.6;1.6;0.8;0.0");
  // Design 9, density 2, 40 thick: 40, 35, 30.
  outline(100, 9, 0.5, 1);
  folder.write_design("V1", gbvtest::constant_design(40));
  EXPECT_EQ(one_design(), "12.5;12.5;10.9;9.4");
  // No thinning: the last two repeat the first two.
  outline(100, 16.99, 0, 0);
  EXPECT_EQ(one_design(), "7.8;7.8;7.8;7.8");
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(Weights, OneDesignShowsEveryFailure) {
  // A thinning of 25 mm fails that weight only; the result stands while
  // the last one succeeds. Design 1: 40 thick, 35 after 0.5 mm.
  outline(100, 1, 25, 0.5);
  EXPECT_EQ(one_design(), "6.2;6.2;;5.5");
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Galbex.DLL|Poids:Parametres hors normes"}));
  shown.boxes.clear();
  outline(100, 1, 25, 25);
  EXPECT_EQ(one_design(), std::nullopt);
  EXPECT_EQ(shown.boxes, std::vector<std::string>(2, "Galbex.DLL|Poids:Parametres hors normes"));
  // Two values per column: one point, every volume fails.
  shown.boxes.clear();
  outline(100, 1);
  args.count = 3;
  EXPECT_EQ(one_design(), std::nullopt);
  EXPECT_EQ(shown.boxes, std::vector<std::string>(4, "Galbex.DLL|Poids:Mauvais tracage du contour"));
}

TEST_F(Weights, OneDesignOutOfRangeEvaluatesNothing) {
  for (double design : {0.0, 0.99, 17.0, -1.0, 1e300}) {
    SCOPED_TRACE(design);
    outline(100, design);
    EXPECT_EQ(one_design(), std::nullopt);
  }
  args.count = 202;  // 201 points: more than a column holds
  EXPECT_EQ(one_design(), std::nullopt);
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(Weights, EightDesignsInGrams) {
  // Convex: densities 9 to 16 (2), the blank of 60 mm.
  EXPECT_EQ(compare(), "12.5;6.2;3.1;9.4;12.5;1.6;10.9;7.8;12.5;6.2;3.1;9.4;12.5;1.6;10.9;7.8");
  // Concave: densities 1 to 8 (1), a blank twice the farthest point.
  args.lens_code = "CCP";
  EXPECT_EQ(compare(), "6.2;3.1;1.6;4.7;6.2;0.8;5.5;3.9;6.2;3.1;1.6;4.7;6.2;0.8;5.5;3.9");
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(Weights, ConcaveBlankIsTwiceTheFarthestPoint) {
  args.lens_code = "CCP";
  outline(9);  // 2.52 mm: a blank of 50.4 tenths
  EXPECT_TRUE(compare());
  EXPECT_TRUE(shown.boxes.empty());
  outline(8);  // 2.24 mm: 44.8, below 50
  EXPECT_EQ(compare(), std::nullopt);
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Poids:Parametres hors normes"}));
}

TEST_F(Weights, PercentagesOfEachEyesHeaviest) {
  for (const char* unit : {"POURCENT", "gramme", "GRAMMES", ""}) {
    SCOPED_TRACE(unit);
    args.unit = unit;
    EXPECT_EQ(compare(), "100.0;50.0;25.0;75.0;100.0;12.5;87.5;62.5;100.0;50.0;25.0;75.0;100.0;12.5;87.5;62.5");
  }
  args.unit = nullptr;
  EXPECT_TRUE(compare());
}

TEST_F(Weights, PercentagesOfNothingAreZero) {
  for (const char* name : kNames) folder.write_design(name, gbvtest::constant_design(0));
  args.unit = "%";
  EXPECT_EQ(compare(), "0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0;0.0");
}

TEST_F(Weights, EightDesignsShowTheFirstFailureOnly) {
  args.designs[9] = "NONE";  // convex design 2
  args.designs[11] = "A.B";  // convex design 4
  EXPECT_EQ(compare(), "12.5;;3.1;;12.5;1.6;10.9;7.8;12.5;;3.1;;12.5;1.6;10.9;7.8");
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Poids:Fichier inexistant"}));
  // In percentages, a design without a weight keeps an empty slot.
  shown.boxes.clear();
  args.unit = "%";
  EXPECT_EQ(compare(), "100.0;;25.0;;100.0;12.5;87.5;62.5;100.0;;25.0;;100.0;12.5;87.5;62.5");
  // The last one failing: no result.
  shown.boxes.clear();
  args.designs[15] = "NONE";
  EXPECT_EQ(compare(), std::nullopt);
  EXPECT_EQ(shown.boxes, (std::vector<std::string>{"Info|Poids:Fichier inexistant"}));
}

TEST_F(Weights, UnknownLensCodeEvaluatesNothing) {
  for (const char* code : {"CC", "XYZ", "CVE", "ccp"}) {
    args.lens_code = code;
    EXPECT_EQ(compare(), std::nullopt) << code;
  }
  EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(Weights, EachEyeSeesTheOutlineFromItsOwnCentre) {
  // Convex design 1 thickens with the radius: with both centres in the same
  // place the eyes weigh the same; with eye 2's centre 50 units to the
  // right the same outline lies differently around it.
  folder.write_design("V1", gbvtest::hand_design());
  // Slot 1 of eye 1 and of eye 2.
  const auto eye_slots = [](const std::string& result) {
    std::vector<std::string> slots(1);
    for (char c : result) {
      if (c == ';') {
        slots.emplace_back();
      } else {
        slots.back().push_back(c);
      }
    }
    return std::make_pair(slots.at(0), slots.at(8));
  };
  const std::optional<std::string> same = compare();
  ASSERT_TRUE(same);
  EXPECT_EQ(eye_slots(*same).first, eye_slots(*same).second);
  args.offset[1] = 50;
  const std::optional<std::string> moved = compare();
  ASSERT_TRUE(moved);
  EXPECT_EQ(eye_slots(*moved).first, eye_slots(*same).first);
  EXPECT_NE(eye_slots(*moved).second, eye_slots(*same).second) << *moved;
}

}  // namespace
