// The pictures the module carries itself: the button glyphs and the pad's
// pictures (drawn here), and the optional glyph files of the working
// folder's sibling IMAGES, which fall back to the drawn glyph when they
// cannot be read. The common background comes from the forms layer.
#pragma once

#include <windows.h>

#include <string>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace rudevi {

inline constexpr forms::Size kScreenSize{800, 600};

enum class Glyph {
  Confirm,  // a tick
  Back,     // an arrow to the left with a tail
  Quit,     // a cross
  Clear,    // a crossed-out box
  Left,
  Right,
  Up,
  Down,
  Plus,
  Minus,
  Brands,   // back to the brands: a stack of cards
  Adjust,   // the adjustment pad: four arrows
  Reset,    // a circle
  Photo,    // a framed picture
  Compare,  // two framed pictures
  Spread,   // two arrows apart
  Taller,   // two arrows up and down
  Zoom,     // a magnifier
};

// A glyph of that size; its lower-left pixel is the transparent colour.
win::Bitmap make_glyph(Glyph kind, forms::Size size);

// The same drawing as a picture of its own (an image's, not a button's):
// on the buttons' face colour, nothing transparent.
win::Bitmap make_glyph_picture(Glyph kind, forms::Size size);

// The BMP file's picture, or the drawn glyph when the file cannot be read.
win::Bitmap load_glyph(const std::string& path, Glyph fallback, forms::Size size);

}  // namespace rudevi
