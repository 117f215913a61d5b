// Fonts of the controls. The forms use a bold humanist sans-serif face; the
// height is the character height in pixels.
#pragma once

#include <windows.h>

#include <string>

#include "common/win/handles.h"

namespace forms {

struct FontOptions {
  std::string face = "Tahoma";
  int height = 13;
  bool bold = false;
  bool italic = false;
};

win::Font make_font(const FontOptions& options);

}  // namespace forms
