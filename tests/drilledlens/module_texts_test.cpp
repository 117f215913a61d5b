/*
 * Checks the module's per-language texts by index. entry_captions yields a caption set for indices
 * 0 to 4 and nothing outside that range. quit_message still yields a text for 5 and -1, the same
 * one index 1 gets.
 */
#include "drilledlens/module_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleTexts, TheEntrysCaptionsByLanguage) {
  struct Row {
    int index;
    const char* select;
    const char* limits;
    const char* show;
  };
  // Indices 0, 1 and 2 share one caption set; only 3 and 4 have their own.
  const Row rows[] = {
      {0, "S\xe9lection", "Limites", "Afficher"}, {1, "S\xe9lection", "Limites", "Afficher"},
      {2, "S\xe9lection", "Limites", "Afficher"}, {3, "Selezionare", "Delimitare", "Schermo"},
      {4, "Keuze", "Limieten", "Afbeelden"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    const auto c = rudevi::entry_captions(r.index);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->select, r.select);
    EXPECT_EQ(c->limits, r.limits);
    EXPECT_EQ(c->showLimits, r.show);
  }
  // 5 and -1 test both ends of the range; the result converts to false when it holds no captions.
  EXPECT_FALSE(rudevi::entry_captions(5));
  EXPECT_FALSE(rudevi::entry_captions(-1));
}

TEST(ModuleTexts, TheQuitMessageByLanguage) {
  struct Row {
    int index;
    const char* message;
  };
  // The last two rows expect an out-of-range index to give the index-1 text rather than an empty
  // string.
  const Row rows[] = {
      {0, "Si vous quittez maintenant, vous perdrez toutes les informations."},
      {1, "Quit now and lose all the informations."},
      {2, "Wenn Sie jetzt verlassen gehen alle Infos verloren"},
      {3, "Se chiudete ora, perderete tutte le informazioni"},
      {4, "Als u nu afsluit, verliest u alle gegevens"},
      {5, "Quit now and lose all the informations."},
      {-1, "Quit now and lose all the informations."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(rudevi::quit_message(r.index), r.message);
  }
}

}  // namespace
