/*
 * Gives each limits keypad its title, taken from a three-column language table, and its preset,
 * the whole millimetres stored for that limit.
 */
#include "drilledlens/limits_keypad.h"

namespace rudevi {

std::optional<std::string_view> limits_keypad_title(LimitsKeypad keypad, int languageIndex) {
  // Columns: French (also shown to English and German users), Italian, Dutch.
  static constexpr std::string_view kTitles[][3] = {
      {"Temporales", "Templale", "Temporaal"},
      {"Ecart nez", "Nasale", "Nasaal"},
      {"Hauteur", "Altezza", "Hoogte"},
      {"Diam\xe8tres", "Diametro", "Diameter"},
  };
  // Indices 0 to 2 share the first column; index 3, for example, gives "Altezza" for the height.
  // The table's rows are indexed by the enum's value, so their order must follow LimitsKeypad.
  int column = 0;
  switch (languageIndex) {
    case 0:
    case 1:
    case 2:
      column = 0;
      break;
    case 3:
      column = 1;
      break;
    case 4:
      column = 2;
      break;
    default:
      return std::nullopt;
  }
  return kTitles[static_cast<int>(keypad)][column];
}

void prepare_limits_keypad(KeypadValues& keypad, LimitsKeypad which, int languageIndex, const TechnicalLimits& limits) {
  // With no title for the language, the keypad's title is left untouched.
  if (auto title = limits_keypad_title(which, languageIndex)) keypad.title = std::string(*title);
  switch (which) {
    case LimitsKeypad::Temporal:
      keypad.value = static_cast<float>(limits.temporalMm);
      break;
    case LimitsKeypad::Nasal:
      keypad.value = static_cast<float>(limits.nasalMm);
      break;
    case LimitsKeypad::Height:
      keypad.value = static_cast<float>(limits.heightMm);
      break;
    case LimitsKeypad::Diameter:
      // The value is left as it stands.
      break;
  }
}

}  // namespace rudevi
