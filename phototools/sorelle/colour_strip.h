// The colour strip of the tint form (Image3, 96 x 26): hues running left to
// right from red through magenta, blue, cyan, green and yellow back towards
// red, dark at the top and bright at the bottom. A press picks the colour
// under the pointer.
#pragma once

#include "common/packed_dib.h"
#include "phototools/sorelle/tint_state.h"

namespace sorelle {

inline constexpr int kStripWidth = 96;
inline constexpr int kStripHeight = 26;

// The colour at column x, row y from the top (both clamped to the strip):
// full saturation, the hue of the column, the brightness (y + 1) / 26.
Colour strip_colour(int x, int y);

// The strip's picture, each pixel strip_colour of its place.
dib::PackedDib make_colour_strip();

}  // namespace sorelle
