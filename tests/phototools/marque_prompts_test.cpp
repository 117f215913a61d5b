/*
 * Checks that marque::prompt_for chooses the prompt from the first character only. Lowercase a to
 * e give five prompts and "d,12" reads as d, while empty text, uppercase, other letters or a
 * leading blank give the "b" prompt.
 */
#include "phototools/zuveva/marque_prompts.h"

#include <gtest/gtest.h>

namespace {

TEST(MarquePrompts, FirstCharacterOfTheClipboardTextChoosesTheLanguage) {
  struct Row {
    const char* text;
    const char* prompt;
  };
  const Row rows[] = {
      {"a", "Cliquez sur les pupilles..."}, {"b", "Clic on the pupillia"},   {"c", "Pupillen anlicken"},
      {"d", "Klik de pupillen aan"},        {"e", "Cliccare sulle pupilla"}, {"d,12", "Klik de pupillen aan"},
      {"", "Clic on the pupillia"},         {"A", "Clic on the pupillia"},   {"f", "Clic on the pupillia"},
      {" a", "Clic on the pupillia"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(marque::prompt_for(r.text), r.prompt);
  }
}

}  // namespace
