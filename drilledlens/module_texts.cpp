/*
 * Picks the language-dependent texts from the call's language index, which lang::from_module_index
 * turns into a language or nothing. The entry captions have Italian and Dutch forms, and every
 * other recognised language gets the French ones. The quit message comes from a five-row table.
 */
#include "drilledlens/module_texts.h"

#include "common/language.h"

namespace rudevi {
namespace {

// One row per language, in the order French, English, German, Dutch,
// Italian.
constexpr std::string_view kQuitMessages[] = {
    "Si vous quittez maintenant, vous perdrez toutes les informations.",
    "Quit now and lose all the informations.",
    "Wenn Sie jetzt verlassen gehen alle Infos verloren",
    "Als u nu afsluit, verliest u alle gegevens",
    "Se chiudete ora, perderete tutte le informazioni",
};

}  // namespace

std::optional<EntryCaptions> entry_captions(int languageIndex) {
  const auto language = lang::from_module_index(languageIndex);
  if (!language) return std::nullopt;
  switch (*language) {
    case lang::Language::Italian:
      return EntryCaptions{"Selezionare", "Delimitare", "Schermo"};
    case lang::Language::Dutch:
      return EntryCaptions{"Keuze", "Limieten", "Afbeelden"};
    default:
      return EntryCaptions{"S\xe9lection", "Limites", "Afficher"};
  }
}

std::string_view quit_message(int languageIndex) {
  // An unrecognised index falls back to English. The row is the language enum's value, so the
  // table's order has to follow that enum.
  const auto language = lang::from_module_index(languageIndex).value_or(lang::Language::English);
  return kQuitMessages[static_cast<int>(language)];
}

}  // namespace rudevi
