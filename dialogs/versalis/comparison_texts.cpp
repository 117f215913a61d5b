/*
 * Looks up the panel labels for a language name, falling back to French. It also turns frame sizes
 * in pixels into the edits' millimetre texts: pixels times the scale, kept as a float, rounded to
 * the half millimetre, then formatted with the caller's decimal separator.
 */
#include "dialogs/versalis/comparison_texts.h"

#include <cmath>

#include "common/float_text.h"

namespace versalis {

namespace {

constexpr PanelLabels kFrench{"Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"};

struct LanguageLabels {
  std::string_view language_name;
  PanelLabels labels;
};

constexpr LanguageLabels kByLanguage[] = {
    {"NEERLANDAIS", {"Breedte (mm) :", "Hoogte (mm) :", "Neusbreedte (mm) :"}},
    {"ITALIEN", {"Larghezza (mm) :", "Altezza (mm) :", "Ponte (mm) :"}},
    {"ALLEMAND", {"Breite (mm) :", "H\xf6he (mm) :", "Nasenbreite (mm) :"}},
    {"ANGLAIS", {"Width (mm) :", "Height (mm) :", kFrench.bridge}},
};

}  // namespace

PanelLabels panel_labels(std::string_view language_name) {
  for (const LanguageLabels& l : kByLanguage) {
    // The first exact match wins, compared byte for byte.
    if (l.language_name == language_name) return l.labels;
  }
  return kFrench;
}

double eh_round(float v) {
  const double value = v;
  const double whole = std::floor(value);
  const double fraction = value - whole;
  // Worked example: 50.2 has a fraction of 0.2 and shows 50; 50.4 shows 50.5; 50.8 reaches ceil
  // and shows 51.
  if (fraction < 0.25) return whole;
  if (fraction < 0.75) return whole + 0.5;
  return std::ceil(value);
}

double displayed_mm(std::int64_t pixels, float mm_per_pixel) {
  // Exact in double for the photo's sizes, so every build rounds the same
  // product to the same float.
  const float product = static_cast<float>(static_cast<double>(pixels) * static_cast<double>(mm_per_pixel));
  return eh_round(product);
}

std::string number_text(double value, char decimal_separator) {
  return numtext::format_general(value, 15, decimal_separator);
}

EditTexts edit_texts(const FrameGeometry& g, float mm_per_pixel, char decimal_separator) {
  return {number_text(displayed_mm(g.a, mm_per_pixel), decimal_separator),
          number_text(displayed_mm(g.b, mm_per_pixel), decimal_separator),
          number_text(displayed_mm(g.height(), mm_per_pixel), decimal_separator)};
}

std::string variant_caption(std::string_view label, std::string_view name) {
  std::string text(label);
  // The space is added even when the label or the name is empty.
  text += ' ';
  text += name;
  return text;
}

std::string save_failed_text(std::string_view path) {
  std::string text = "Impossible d'enregistrer ";
  text += path;
  text += '.';
  return text;
}

}  // namespace versalis
