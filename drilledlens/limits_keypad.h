// The keypads of the technical limits dialog: their titles by language and
// the values they open with.
#pragma once

#include <optional>
#include <string_view>

#include "drilledlens/module_state.h"
#include "drilledlens/technical_limits.h"

namespace rudevi {

enum class LimitsKeypad { Temporal, Nasal, Height, Diameter };

// The title for the module's language index (0 to 2 French, 3 Italian,
// 4 Dutch); nullopt for any other index, where the keypad keeps the title it
// last had.
std::optional<std::string_view> limits_keypad_title(LimitsKeypad keypad, int languageIndex);

// Before the keypad opens: its title by language and the whole millimetres
// last typed for that width. The diameter has no preset: its keypad shows
// the value last entered on any keypad.
void prepare_limits_keypad(KeypadValues& keypad, LimitsKeypad which, int languageIndex, const TechnicalLimits& limits);

}  // namespace rudevi
