/*
 * Turns the CalcInputText into numbers, formats the result fields and joins them, and builds the
 * engine's message for each code.
 */
#include "thickness/calc_text.h"

#include "common/number_text.h"

namespace galbex {

std::optional<CalcFields> CalcFields::split(std::string_view text, std::size_t buffer_bytes) {
  // A text of buffer_bytes characters or more leaves no room for the terminating zero. With the
  // 900-byte buffer, 899 characters pass and 900 are refused.
  if (text.size() >= buffer_bytes) return std::nullopt;
  std::vector<double> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    // The limits are checked before each push, so a 901st field, or a field longer than 899
    // characters, refuses the whole text. "1.5,,2" gives three fields, the middle one parsed from
    // an empty substring.
    if (values.size() == kMaxFields || end - start > kMaxFieldChars) return std::nullopt;
    values.push_back(numtext::parse_double(text.substr(start, end - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return CalcFields(std::move(values));
}

std::string OneDecimal(double value) { return numtext::format_fixed(value, 1); }

std::string JoinResult(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) text += ';';
    text += fields[i];
  }
  return text;
}

std::string CodeMessage(Family family, int code) {
  static const char* const kCauses[] = {
      "Parametres hors normes",     "Fichier inexistant",         "Bord non calculable",
      "Pas assez de memoire",       "Pas de handle de fichier",   "Lecture/Ecriture sur disque impossible",
      "Defaut du module de calcul", "Mauvais tracage du contour",
  };
  const char* prefix = family == Family::kThickness ? "Epaisseur:" : "Poids:";
  // Codes outside 1 to 8, kOk included, give an empty text. Code 3 in the thickness family gives
  // "Epaisseur:Bord non calculable".
  if (code < 1 || code > 8) return std::string();
  return std::string(prefix) + kCauses[code - 1];
}

}  // namespace galbex
