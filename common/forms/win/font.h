// Fonts of the controls. The forms use a bold humanist sans-serif face; the
// height is the character height in pixels.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/win/handles.h"

namespace forms {

struct FontOptions {
  std::string face = "Tahoma";
  int height = 13;
  bool bold = false;
  bool italic = false;
};

win::Font make_font(const FontOptions& options);

// The width of `text` on one line in `font`, measured on `dc`.
int text_width(HDC dc, HFONT font, std::string_view text);

// The smallest height a text is shrunk to so that it fits its control.
inline constexpr int kMinFitHeight = 8;

// `font` with its height lowered, not below kMinFitHeight, until `text` is
// at most `width` pixels wide on one line: the text fits its control
// whatever face the system gives for the one asked.
FontOptions fitted_font(std::string_view text, FontOptions font, int width);

}  // namespace forms
