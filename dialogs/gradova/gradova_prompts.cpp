/*
 * Maps the host's language name to the scale dialog's prompt, as single-byte text with the
 * accented letters written as hex escapes.
 */
#include "dialogs/gradova/gradova_prompts.h"

#include "common/language.h"

namespace gradova {

std::optional<std::string_view> prompt_for(std::string_view language_name) {
  const auto language = lang::from_name(language_name);
  // A name that lang::from_name does not recognise gets no prompt.
  if (!language) return std::nullopt;
  switch (*language) {
    case lang::Language::French:
      return "Mise \xe0 l'echelle de la photo...\nCliquez sur les extr\xe9mit\xe9s de la monture";
    case lang::Language::English:
      return "Adjusting the scale...\n";
    case lang::Language::German:
      return "Beiden Fassungenden anlicken";
    case lang::Language::Dutch:
      return "Klik op de twee uiterste binnenkanten van het montuur";
    case lang::Language::Italian:
      return "Cliccare sulle due estremita' della montatura";
  }
  // Reached only for a Language value outside the five cases above.
  return std::nullopt;
}

}  // namespace gradova
