/*
 * Tests the text helpers of the thickness code. CalcFields::split cuts comma-separated text into
 * fields read as numbers, within a size limit. OneDecimal and JoinResult build the result text.
 * CodeMessage gives family-prefixed messages for codes 1 to 8. PreparePrescription and
 * BlankDiameter turn texts into numbers.
 */
#include "thickness/calc_text.h"

#include <gtest/gtest.h>

#include <string>

#include "thickness/prescription.h"

namespace {

using galbex::CalcFields;

TEST(CalcFields, FieldsBetweenCommasReadAsAtofReadsThem) {
  // Empty and "abc" read as 0, "7e1" as 70, "4x" stops at the x and gives 4, and " 9" skips the
  // leading space.
  const auto f = CalcFields::split("12,-3.5,,abc,7e1,4x, 9", 100);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->count(), 7u);
  const double expected[] = {12, -3.5, 0, 0, 70, 4, 9};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f->number(i), expected[i]) << i;
  // Fields that the text does not have read as 0, on either side.
  EXPECT_EQ(f->number(7), 0.0);
  EXPECT_EQ(f->number(-1), 0.0);
  // An index far past the end, 2^40, still reads as 0 and does not fail.
  EXPECT_EQ(f->number(1LL << 40), 0.0);
}

TEST(CalcFields, TextsBeyondTheLimitsAreRefused) {
  // The second argument limits the text including its terminating zero, so 899 characters fit in
  // 900.
  EXPECT_TRUE(CalcFields::split(std::string(899, '1'), 900));
  EXPECT_FALSE(CalcFields::split(std::string(900, '1'), 900)) << "no room for the zero";
  EXPECT_TRUE(CalcFields::split(std::string(899, ','), 980)) << "900 fields";
  EXPECT_FALSE(CalcFields::split(std::string(900, ','), 980)) << "901 fields";
  // Under 980, a field of 899 characters passes and one of 900 fails, so field length has its own
  // cap apart from the overall limit.
  EXPECT_TRUE(CalcFields::split(std::string(899, '2') + ",1", 980));
  EXPECT_FALSE(CalcFields::split(std::string(900, '2') + ",1", 980)) << "a field of 900 characters";
  // Empty text still gives one empty field.
  const auto empty = CalcFields::split("", 900);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->count(), 1u);
}

TEST(ResultText, OneDecimalFieldsJoinedBySemicolons) {
  EXPECT_EQ(galbex::OneDecimal(2.95), "3.0");  // 2.95000000000000017763568394002504646778106689453125
  EXPECT_EQ(galbex::OneDecimal(0.25), "0.2");  // halfway: to even
  // The minus sign is kept even when the rounded value is zero.
  EXPECT_EQ(galbex::OneDecimal(-0.04), "-0.0");
  EXPECT_EQ(galbex::OneDecimal(1234.56), "1234.6");
  EXPECT_EQ(galbex::JoinResult({"1.0", "", "2.5"}), "1.0;;2.5");
  EXPECT_EQ(galbex::JoinResult({"7.0"}), "7.0");
}

TEST(CodeMessage, TextsOfBothFamilies) {
  using galbex::Family;
  const char* const causes[] = {"Parametres hors normes",     "Fichier inexistant",
                                "Bord non calculable",        "Pas assez de memoire",
                                "Pas de handle de fichier",   "Lecture/Ecriture sur disque impossible",
                                "Defaut du module de calcul", "Mauvais tracage du contour"};
  for (int code = 1; code <= 8; ++code) {
    SCOPED_TRACE(code);
    // Both families use the same list of causes for codes 1 to 8; only the prefix differs.
    EXPECT_EQ(galbex::CodeMessage(Family::kThickness, code), std::string("Epaisseur:") + causes[code - 1]);
    EXPECT_EQ(galbex::CodeMessage(Family::kWeight, code), std::string("Poids:") + causes[code - 1]);
  }
}

TEST(PreparePrescription, ZeroSphereAxisInRadiansMissingTexts) {
  const float to_radians = 3.14159265358979f / 180;
  struct Row {
    const char *sphere, *cylinder, *axis;
    float zero;
    galbex::Prescription expected;
  };
  // Sphere 0, written as "0" or "0.00", is replaced by the zero argument. Axes of 180 or more lose
  // 180 once before conversion to radians: 180 gives 0, 190 gives 10 and 360 gives 180. Null texts
  // read as 0.
  const Row rows[] = {
      {"-2.25", "0.75", "90", -0.01f, {-2.25f, 0.75f, 90 * to_radians}},
      {"0", "1", "0", -0.01f, {-0.01f, 1, 0}},
      {"0.00", "1", "0", 0.01f, {0.01f, 1, 0}},
      {"1", "0", "180", 0.01f, {1, 0, 0}},
      {"1", "0", "190", 0.01f, {1, 0, 10 * to_radians}},
      {"1", "0", "360", 0.01f, {1, 0, 180 * to_radians}},  // one turn is left out of range
      {nullptr, nullptr, nullptr, 0.01f, {0.01f, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sphere ? row.sphere : "null");
    const galbex::Prescription rx = galbex::PreparePrescription(row.sphere, row.cylinder, row.axis, row.zero);
    EXPECT_EQ(rx.sphere, row.expected.sphere);
    EXPECT_EQ(rx.cylinder, row.expected.cylinder);
    EXPECT_EQ(rx.axis, row.expected.axis);
  }
  // The diameter text is scaled by ten: "65" gives 650, and null gives 0.
  EXPECT_EQ(galbex::BlankDiameter("65"), 650.0f);
  EXPECT_EQ(galbex::BlankDiameter(nullptr), 0.0f);
}

}  // namespace
