// The prompt of the pupil marking window, chosen by the first character of
// the text the host leaves on the clipboard ("a" French, "b" English, "c"
// German, "d" Dutch, "e" Italian; anything else, an empty text included,
// English). The comparison is exact: capitals are other characters.
#pragma once

#include <string_view>

namespace marque {

std::string_view prompt_for(std::string_view clipboard_text);

// Shown when the clipboard holds no text: the program then ends without an
// answer.
inline constexpr char kNoLanguage[] = "Impossible de charger la langue...";
// Shown when the photo cannot be read: no point may be marked on an empty
// area, so the program ends without an answer.
inline constexpr char kNoPhoto[] = "Impossible de charger la photo...";

}  // namespace marque
