/*
 * Checks the lang tables. For each of the five languages, the test checks its letter, name, module
 * index and tint letter, and maps each code back to that language. Tint letters can be shared, as
 * French and English both use 'a', so they have no reverse lookup. Unknown letters, names in
 * another case, the empty name and indexes outside 0 to 4 give no language.
 */
#include "common/language.h"

#include <gtest/gtest.h>

namespace {

using lang::Language;

struct Row {
  Language language;
  char letter;
  const char* name;
  int module_index;
  char tint_letter;
};

const Row kRows[] = {
    {Language::French, 'a', "FRANCAIS", 0, 'a'}, {Language::English, 'b', "ANGLAIS", 1, 'a'},
    {Language::German, 'c', "ALLEMAND", 2, 'b'}, {Language::Dutch, 'd', "NEERLANDAIS", 4, 'd'},
    {Language::Italian, 'e', "ITALIEN", 3, 'c'},
};

TEST(Language, EveryCodeNamesTheSameLanguage) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(lang::letter(r.language), r.letter);
    EXPECT_EQ(lang::name(r.language), r.name);
    EXPECT_EQ(lang::module_index(r.language), r.module_index);
    EXPECT_EQ(lang::tint_letter(r.language), r.tint_letter);
    EXPECT_EQ(lang::from_letter(r.letter), r.language);
    EXPECT_EQ(lang::from_name(r.name), r.language);
    EXPECT_EQ(lang::from_module_index(r.module_index), r.language);
  }
}

TEST(Language, UnknownCodesAreNotLanguages) {
  EXPECT_FALSE(lang::from_letter('f'));
  EXPECT_FALSE(lang::from_letter('A'));
  EXPECT_FALSE(lang::from_name("francais"));
  EXPECT_FALSE(lang::from_name(""));
  EXPECT_FALSE(lang::from_module_index(5));
  EXPECT_FALSE(lang::from_module_index(-1));
}

}  // namespace
