/*
 * Checks gradova::prompt_for for each language name it knows. Each exact upper-case name yields
 * its prompt, while lower case, a trailing space, the empty string or any other name yields
 * nothing. The result is copied into an optional string, so both cases compare in one EXPECT_EQ.
 */
#include "dialogs/gradova/gradova_prompts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(GradovaPrompts, TheWholeLanguageNameChoosesThePrompt) {
  struct Row {
    const char* name;
    std::optional<std::string> prompt;
  };
  const Row rows[] = {
      {"FRANCAIS", "Mise \xe0 l'echelle de la photo...\nCliquez sur les extr\xe9mit\xe9s de la monture"},
      {"ANGLAIS", "Adjusting the scale...\n"},
      {"ALLEMAND", "Beiden Fassungenden anlicken"},
      {"NEERLANDAIS", "Klik op de twee uiterste binnenkanten van het montuur"},
      {"ITALIEN", "Cliccare sulle due estremita' della montatura"},
      {"anglais", std::nullopt},
      {"ANGLAIS ", std::nullopt},
      {"", std::nullopt},
      {"b", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto got = gradova::prompt_for(r.name);
    EXPECT_EQ(got ? std::optional<std::string>(std::string(*got)) : std::nullopt, r.prompt);
  }
}

}  // namespace
