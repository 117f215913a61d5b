// The pictures of Sorelle's buttons (stored with the forms in the original
// design), drawn once at creation. Their ground colour (the bottom-left
// pixel) is transparent.
#pragma once

#include "common/win/handles.h"

namespace sorelle {

win::Bitmap make_shrink_glyph();  // BitBtn4: a small disc and a minus
win::Bitmap make_grow_glyph();    // BitBtn3: a large disc and a plus
win::Bitmap make_undo_glyph();    // BitBtn6: an arrow turning back
win::Bitmap make_reset_glyph();   // BitBtn7: the eye without paint
win::Bitmap make_tint_glyph();    // BitBtn8: a pair of tinted lenses
win::Bitmap make_exit_glyph();    // BitBtn2: a door with an arrow out
win::Bitmap make_back_glyph();    // the tint form's BitBtn1: back to painting
// BitBtn16 when ..\IMAGES\color.bmp cannot be read: a small colour swatch.
win::Bitmap make_colour_glyph();

}  // namespace sorelle
