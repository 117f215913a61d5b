// Where a button draws its glyph and caption: the pair centred in the face,
// the glyph left of the caption with a fixed gap, everything shifted one
// pixel down-right while the button looks pressed.
#pragma once

#include "common/forms/geometry.h"

namespace forms {

inline constexpr int kGlyphSpacing = 4;

struct GlyphLayout {
  Rect glyph;    // empty when there is no glyph
  Rect caption;  // empty when there is no caption
};

// face: the button's client size; glyph and caption: their sizes (0 x 0 for
// none); pressed: the button is held down.
GlyphLayout layout_glyph(Size face, Size glyph, Size caption, bool pressed);

}  // namespace forms
