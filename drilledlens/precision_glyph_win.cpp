/*
 * Builds BPrecision's glyph. The picture file named by precision_glyph is tried first, and only
 * when no bitmap loads from it are one to three bars drawn on the glyph ground.
 */
#include "drilledlens/precision_glyph_win.h"

#include <algorithm>

#include "common/forms/win/glyph_drawing.h"
#include "common/forms/win/picture_file.h"
#include "drilledlens/lens_search.h"

namespace rudevi {
namespace {

win::Bitmap make_bars(int precision, forms::Size size) {
  // Precisions below 1 draw one bar and precisions above 3 draw three.
  const int bars = std::clamp(precision, 1, 3);
  return forms::make_glyph_on_ground(size, [&](HDC dc) {
    win::Brush ink(CreateSolidBrush(forms::kGlyphInk));
    const int width = std::max(2, size.width / 8);
    for (int i = 0; i < bars; ++i) {
      // Bars are centred around the middle and rise left to right; e.g. 3 bars on a 64-wide glyph
      // have width 8 and centres at 16, 32 and 48.
      const int x = size.width / 2 + (2 * i - bars + 1) * width;
      const int top = size.height * (3 - i) / 5 - 2;
      RECT bar{x - width / 2, top, x + width / 2, size.height - 3};
      FillRect(dc, &bar, ink.get());
    }
  });
}

}  // namespace

win::Bitmap load_precision_glyph(int precision, forms::Size size) {
  if (win::Bitmap file = forms::load_bmp_file(precision_glyph(precision))) return file;
  return make_bars(precision, size);
}

}  // namespace rudevi
