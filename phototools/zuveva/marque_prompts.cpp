/*
 * Picks the prompt of the pupil marking window from the first character of the clipboard text.
 */
#include "phototools/zuveva/marque_prompts.h"

#include "common/language.h"

namespace marque {

std::string_view prompt_for(std::string_view clipboard_text) {
  // front() is read only on a non-empty text; a letter from_letter does not map gives no language,
  // so the switch falls through to the English return.
  const auto language = clipboard_text.empty() ? std::nullopt : lang::from_letter(clipboard_text.front());
  switch (language.value_or(lang::Language::English)) {
    case lang::Language::French:
      return "Cliquez sur les pupilles...";
    case lang::Language::German:
      return "Pupillen anlicken";
    case lang::Language::Dutch:
      return "Klik de pupillen aan";
    case lang::Language::Italian:
      return "Cliccare sulle pupilla";
    case lang::Language::English:
      break;
  }
  return "Clic on the pupillia";
}

}  // namespace marque
