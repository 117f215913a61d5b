// Painting of the layer's push buttons (glyph buttons and speed buttons):
// the face, the glyph with its transparent colour (the colour of its
// bottom-left pixel), greyed when the button is unavailable, and the caption.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

enum class FaceStyle { Raised, Flat };

struct FaceState {
  bool down = false;  // held or latched down
  bool enabled = true;
  bool focused = false;
};

void paint_button_face(HDC dc, const RECT& area, FaceStyle style, const FaceState& state, HBITMAP glyph, HFONT font,
                       const std::string& caption);

}  // namespace forms
