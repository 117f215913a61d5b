// The pictures the module carries itself: the button glyphs and the pad's
// pictures (the forms layer's glyphs, drawn over the whole picture), and
// the optional glyph files of the working folder's sibling IMAGES, which
// fall back to the drawn glyph when they cannot be read. The common
// background comes from the forms layer.
#pragma once

#include <windows.h>

#include <string>

#include "common/forms/geometry.h"
#include "common/forms/win/glyph_drawing.h"
#include "common/win/handles.h"

namespace rudevi {

inline constexpr forms::Size kScreenSize{800, 600};

using Glyph = forms::Glyph;

// A glyph of that size; its lower-left pixel is the transparent colour.
win::Bitmap make_glyph(Glyph kind, forms::Size size);

// The same drawing as a picture of its own (an image's, not a button's):
// on the buttons' face colour, nothing transparent.
win::Bitmap make_glyph_picture(Glyph kind, forms::Size size);

// The BMP file's picture, or the drawn glyph when the file cannot be read.
win::Bitmap load_glyph(const std::string& path, Glyph fallback, forms::Size size);

}  // namespace rudevi
