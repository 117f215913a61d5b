/*
 * Centres a glyph and a caption side by side in the button face, the glyph first, with
 * kGlyphSpacing between them only when both are present, and moves both one pixel down-right when
 * pressed.
 */
#include "common/forms/glyph_layout.h"

namespace forms {

GlyphLayout layout_glyph(Size face, Size glyph, Size caption, bool pressed) {
  const bool has_glyph = glyph.width > 0 && glyph.height > 0;
  const bool has_caption = caption.width > 0 && caption.height > 0;
  const int gap = has_glyph && has_caption ? kGlyphSpacing : 0;
  // For example, a 75 x 25 face, a 16 x 16 glyph and a 40 x 13 caption give total 60 and x = 7, so
  // the glyph sits at (7, 4) and the caption at (27, 6).
  const int total = (has_glyph ? glyph.width : 0) + gap + (has_caption ? caption.width : 0);
  const int shift = pressed ? 1 : 0;
  // Integer halves round towards the top-left, as the system centres text.
  int x = (face.width - total) / 2 + shift;
  GlyphLayout out;
  if (has_glyph) {
    out.glyph = {x, (face.height - glyph.height) / 2 + shift, glyph.width, glyph.height};
    x += glyph.width + gap;
  }
  if (has_caption) {
    out.caption = {x, (face.height - caption.height) / 2 + shift, caption.width, caption.height};
  }
  return out;
}

}  // namespace forms
