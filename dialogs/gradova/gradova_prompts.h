// The prompt of the scale dialog, chosen by the language name the host
// passes ("FRANCAIS", "ANGLAIS", "ALLEMAND", "NEERLANDAIS", "ITALIEN",
// compared exactly, case included). Any other name has no prompt: the
// label keeps its designed text.
#pragma once

#include <optional>
#include <string_view>

namespace gradova {

inline constexpr char kDesignedPrompt[] = "Label1";

std::optional<std::string_view> prompt_for(std::string_view language_name);

// Shown when the photo cannot be read: the dialog closes without an answer.
inline constexpr char kNoPhoto[] = "Impossible de charger la photo...";

}  // namespace gradova
