// The texts of the painting windows in the language of the letter the host
// gives with the placement ('a' French, 'b' English, 'c' German, 'd' Dutch,
// 'e' Italian). Any other letter, 0 when there was no placement text, keeps
// the status text of the window's creation and leaves the two titles empty.
#pragma once

#include <string_view>

namespace sorelle {

struct PaintingTexts {
  std::string_view status;        // the status bar's one panel
  std::string_view brush_title;   // Label1, above the brush size
  std::string_view zoom_caption;  // the zoom window's caption
};

PaintingTexts painting_texts(char language_letter);

}  // namespace sorelle
