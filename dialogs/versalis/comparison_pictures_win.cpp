/*
 * Builds the dialog's own bitmaps through the forms layer's helpers. The button glyphs and the row
 * icons get the same proportions, so they share one layout. The adjustment background is painted
 * straight into a new picture's device context.
 */
#include "dialogs/versalis/comparison_pictures_win.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "common/forms/win/glyph_drawing.h"

namespace versalis {
namespace {

constexpr COLORREF kPlate = RGB(226, 226, 236);

// In the centred square, a wider margin: small square buttons and icons.
constexpr forms::GlyphProportions kProportions{6, 3, 11, 5, true};

}  // namespace

win::Bitmap make_glyph(Glyph kind, forms::Size size) { return forms::make_glyph(kind, size, kProportions); }

win::Bitmap make_row_icon(Glyph kind, forms::Size size) {
  return forms::make_glyph_picture(kind, size, kProportions, kPlate, BDR_SUNKENOUTER);
}

win::Bitmap make_adjustment_background(forms::Size size) {
  return forms::make_picture(size, [&](HDC dc) {
    forms::fill_vertical_gradient(dc, size, RGB(120, 120, 180), RGB(70, 70, 120));
    RECT r{0, 0, size.width, size.height};
    // The edge is drawn after the gradient so the gradient does not cover it.
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  });
}

}  // namespace versalis
