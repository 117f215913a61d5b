// The glyphs of the technical limits dialog's buttons, drawn here: the
// temporal and nasal lines, the height lines, the diameter circles, the
// lens pictures of the outside program and the made-to-measure rule.
#pragma once

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace rudevi {

enum class LimitsGlyph {
  TemporalNasal,  // four vertical lines, a width between the outer ones
  Height,         // two horizontal lines, a height between them
  Circles,        // two circles, a diameter across one
  LensPictures,   // two lens shapes
  MadeToMeasure,  // a rule
};

// A glyph of that size; its lower-left pixel is the transparent colour.
win::Bitmap make_limits_glyph(LimitsGlyph kind, forms::Size size);

}  // namespace rudevi
