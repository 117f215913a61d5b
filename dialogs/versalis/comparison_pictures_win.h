// The pictures the comparison dialog draws itself: the button glyphs, the
// row icons and the background of the adjustment page. The common
// background comes from the forms layer.
#pragma once

#include <windows.h>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace versalis {

enum class Glyph {
  Confirm,  // a tick
  Tools,    // four arrows: the adjustment page
  Back,     // an arrow to the left: back to the choice
  Up,
  Down,
  Left,
  Right,
  Minus,
  Plus,
  Spread,  // two arrows apart: the bridge
  Taller,  // two arrows up and down: the height
  Zoom,    // a magnifier: the size
};

// A glyph of that size; its lower-left pixel is the transparent colour.
win::Bitmap make_glyph(Glyph kind, forms::Size size);

// A row icon: the glyph on a light plate with a frame, no transparency.
win::Bitmap make_row_icon(Glyph kind, forms::Size size);

// The adjustment page's background: a darker plate with a light frame.
win::Bitmap make_adjustment_background(forms::Size size);

}  // namespace versalis
