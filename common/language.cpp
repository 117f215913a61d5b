/*
 * One table maps each language to its clipboard letter, capital name, module index and tint
 * letter. The forward look-ups scan it by language, and each from_ function scans one column and
 * returns the first matching row, or nullopt.
 */
#include "common/language.h"

namespace lang {
namespace {

struct Row {
  Language language;
  char letter;
  std::string_view name;
  int module_index;
  char tint_letter;
};

// Italian and Dutch hold module indices 3 and 4 in the reverse of their table order, so
// from_module_index searches rather than indexing.
constexpr Row kRows[] = {
    {Language::French, 'a', "FRANCAIS", 0, 'a'}, {Language::English, 'b', "ANGLAIS", 1, 'a'},
    {Language::German, 'c', "ALLEMAND", 2, 'b'}, {Language::Dutch, 'd', "NEERLANDAIS", 4, 'd'},
    {Language::Italian, 'e', "ITALIEN", 3, 'c'},
};

const Row& row(Language l) {
  for (const Row& r : kRows) {
    if (r.language == l) return r;
  }
  // All five enum values have rows, so this is reached only for a value outside the enum; it then
  // falls back to the French row.
  return kRows[0];
}

}  // namespace

char letter(Language l) { return row(l).letter; }
std::string_view name(Language l) { return row(l).name; }
int module_index(Language l) { return row(l).module_index; }
char tint_letter(Language l) { return row(l).tint_letter; }

std::optional<Language> from_letter(char c) {
  for (const Row& r : kRows) {
    if (r.letter == c) return r.language;
  }
  return std::nullopt;
}

std::optional<Language> from_name(std::string_view n) {
  for (const Row& r : kRows) {
    if (r.name == n) return r.language;
  }
  return std::nullopt;
}

std::optional<Language> from_module_index(int index) {
  for (const Row& r : kRows) {
    if (r.module_index == index) return r.language;
  }
  return std::nullopt;
}

}  // namespace lang
