/*
 * Parses the placement text. It reads three comma-ended number fields with read_number, then takes
 * the single character after the third comma.
 */
#include "phototools/sorelle/lens_placement.h"

namespace sorelle {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A field that atol reads to its end: blanks, an optional sign, at least one
// digit. At most three characters, so the value lies in -99..999.
std::optional<int> read_number(std::string_view field) {
  // The length is checked before blanks are skipped, so " 12" passes but "  12" (four characters)
  // is rejected.
  if (field.empty() || field.size() > kMaxNumberChars) return std::nullopt;
  std::size_t i = 0;
  while (i < field.size() && is_blank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  // A field of blanks only, or a bare sign, leaves nothing to read and is rejected.
  if (i == field.size()) return std::nullopt;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (!is_digit(field[i])) return std::nullopt;
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<LensPlacementText> parse_lens_placement(std::string_view text) {
  // Only the first 255 characters count; a third comma beyond them makes the text unusable.
  text = text.substr(0, kMaxPlacementText);
  int values[3] = {};
  std::size_t start = 0;
  for (int& value : values) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) return std::nullopt;
    const auto number = read_number(text.substr(start, comma - start));
    if (!number) return std::nullopt;
    value = *number;
    start = comma + 1;
  }
  // "37,162,292,a" leaves start at 11, which holds 'a'; "37,162,292," ends at its third comma and
  // is rejected.
  if (start >= text.size()) return std::nullopt;
  LensPlacementText result;
  result.placement = {values[0], values[1], values[2]};
  result.language_letter = text[start];
  return result;
}

}  // namespace sorelle
