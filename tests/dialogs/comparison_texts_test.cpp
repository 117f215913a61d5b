/*
 * Table-driven checks of the pure text and number helpers in the versalis namespace: the
 * millimetre labels chosen by language name, rounding to the whole or half millimetre, the
 * conversion from pixels to millimetres, the decimal separator, the edit texts built from a
 * frame's geometry, the variant caption and the failed-save message. Each row runs under
 * SCOPED_TRACE so that a failure names the input that caused it.
 */
#include "dialogs/versalis/comparison_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the five exact upper-case names select a translation. Lower case, a trailing space, an
// unlisted name and the empty string all fall back to the French labels.
TEST(ComparisonTexts, PanelLabelsFollowTheExactLanguageName) {
  struct Row {
    const char* name;
    const char* width;
    const char* height;
    const char* bridge;
  };
  const Row rows[] = {
      {"FRANCAIS", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"NEERLANDAIS", "Breedte (mm) :", "Hoogte (mm) :", "Neusbreedte (mm) :"},
      {"ITALIEN", "Larghezza (mm) :", "Altezza (mm) :", "Ponte (mm) :"},
      {"ALLEMAND", "Breite (mm) :", "H\xf6he (mm) :", "Nasenbreite (mm) :"},
      // English keeps the French bridge label.
      {"ANGLAIS", "Width (mm) :", "Height (mm) :", "Ecart Nez (mm) :"},
      // Anything but the exact names is French.
      {"anglais", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"ANGLAIS ", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"Allemand", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"ENGLISH", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto labels = versalis::panel_labels(r.name);
    EXPECT_EQ(labels.width, r.width);
    EXPECT_EQ(labels.height, r.height);
    EXPECT_EQ(labels.bridge, r.bridge);
  }
}

// The fraction decides the result. Below .25 goes down to the whole, from .25 up to below .75 goes
// to the half, and from .75 it goes up to the next whole: 50.74 gives 50.5 and 50.75 gives 51.
// Negatives mirror this, so -0.3 gives -0.5 and -0.1 gives 0.
TEST(ComparisonTexts, RoundingGoesToTheWholeOrTheHalfByQuarters) {
  struct Row {
    float v;
    double expected;
  };
  const Row rows[] = {
      {50.0f, 50.0},  {50.2f, 50.0}, {50.24f, 50.0}, {50.25f, 50.5}, {50.4f, 50.5},   {50.74f, 50.5},
      {50.75f, 51.0}, {50.8f, 51.0}, {50.99f, 51.0}, {0.0f, 0.0},    {0.1f, 0.0},     {0.3f, 0.5},
      {-0.3f, -0.5},  {-0.6f, -0.5}, {-0.1f, 0.0},   {1e7f, 1e7},    {123.5f, 123.5}, {7.875f, 8.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(versalis::eh_round(r.v), r.expected);
  }
}

// The pixel count is multiplied by k and the product is rounded as eh_round does. For example, 103
// px at 0.2 give 20.6, shown as 20.5, and 7 px at 1.1 give 7.7, shown as 7.5. A k of 0 gives 0 for
// any count.
TEST(ComparisonTexts, PixelsShowAsRoundedMillimetresOfTheSingleProduct) {
  struct Row {
    std::int64_t pixels;
    float k;
    double expected;
  };
  // 0.2f is 0.200000003: 251 px are 50.2000008 mm, 254 px 50.7999992.
  // 0.35f is 0.349999994: 5 px are 1.74999997 mm, 1.75 once kept as a
  // float; 0.45f likewise gives 2.25 from 2.24999994.
  const Row rows[] = {
      {250, 0.2f, 50.0}, {251, 0.2f, 50.0}, {252, 0.2f, 50.5}, {253, 0.2f, 50.5}, {254, 0.2f, 51.0}, {103, 0.2f, 20.5},
      {0, 0.2f, 0.0},    {10, 0.25f, 2.5},  {496, 0.0f, 0.0},  {7, 1.1f, 7.5},    {5, 0.35f, 2.0},   {5, 0.45f, 2.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.pixels << " x " << r.k);
    EXPECT_EQ(versalis::displayed_mm(r.pixels, r.k), r.expected);
  }
}

// Whole values print with no fraction part and halves with one digit after the separator passed
// in. The sign is kept, as -0.5 with '.' shows.
TEST(ComparisonTexts, NumbersUseTheSeparatorPassedIn) {
  struct Row {
    double v;
    char separator;
    const char* text;
  };
  const Row rows[] = {
      {50.0, ',', "50"}, {50.5, ',', "50,5"}, {50.5, '.', "50.5"},   {0.0, ',', "0"},
      {0.5, ',', "0,5"}, {-0.5, '.', "-0.5"}, {118.5, ',', "118,5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(versalis::number_text(r.v, r.separator), r.text);
  }
}

// Field a gives the bridge (20 px make 4 mm) and b gives the width (252 px make 50.4 mm, shown as
// 50,5). The height shown comes from c plus d.
TEST(ComparisonTexts, TheEditsShowBridgeWidthAndShownHeight) {
  versalis::FrameGeometry g;
  g.a = 20;
  g.b = 252;
  g.c = 100;
  g.d = 3;  // 103 px at 0.2 mm: 20.6 -> 20.5
  const auto t = versalis::edit_texts(g, 0.2f, ',');
  EXPECT_EQ(t.bridge, "4");
  EXPECT_EQ(t.width, "50,5");
  EXPECT_EQ(t.height, "20,5");
}

// The label and the name are always joined by one space, even when the label is empty. Bytes above
// 127 pass through unchanged.
TEST(ComparisonTexts, TheCaptionIsLabelSpaceName) {
  EXPECT_EQ(versalis::variant_caption("Essai 1", "Ronde"), "Essai 1 Ronde");
  EXPECT_EQ(versalis::variant_caption("", "Ronde"), " Ronde");
  EXPECT_EQ(versalis::variant_caption("Prix \x80", "Ovale"), "Prix \x80 Ovale");
}

// The path is quoted as given, backslashes included, and followed by a full stop. kMessageCaption
// is the title the dialog's message boxes carry.
TEST(ComparisonTexts, AFailedSaveNamesTheFile) {
  EXPECT_EQ(versalis::save_failed_text("..\\Images\\Photoct.Bmp"), "Impossible d'enregistrer ..\\Images\\Photoct.Bmp.");
  EXPECT_STREQ(versalis::kMessageCaption, "Contavel.dll");
}

}  // namespace
