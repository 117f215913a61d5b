// The pictures the comparison dialog draws itself: the button glyphs and
// the row icons (the forms layer's glyphs, drawn in the centred square) and
// the background of the adjustment page. The common background comes from
// the forms layer.
#pragma once

#include <windows.h>

#include "common/forms/geometry.h"
#include "common/forms/win/glyph_drawing.h"
#include "common/win/handles.h"

namespace versalis {

using Glyph = forms::Glyph;

// A glyph of that size; its lower-left pixel is the transparent colour.
win::Bitmap make_glyph(Glyph kind, forms::Size size);

// A row icon: the glyph on a light plate with a frame, no transparency.
win::Bitmap make_row_icon(Glyph kind, forms::Size size);

// The adjustment page's background: a darker plate with a light frame.
win::Bitmap make_adjustment_background(forms::Size size);

}  // namespace versalis
