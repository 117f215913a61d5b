// Lens tint preview: the photo's rows of the lens band are blended with the
// lens colour, evenly or fading from the top of the band to its bottom,
// optionally only where a mask picture is white.
//
// Row and density arguments are the exports' 16-bit values; colour is a
// COLORREF (red in the low byte). The blend of a channel byte P with the
// colour's component C at weight t is (t*C + 50*P) div (t + 50).
#pragma once

#include <cstdint>

#include "common/packed_dib.h"

namespace filters {

// Rows bottom + 1 to top are tinted (before clipping to the picture).
struct TintBand {
  int top = 0;
  int bottom = 0;
};

// The band of the row arguments when both are non-zero; otherwise from the
// highest to the lowest row of the photo that holds a white pixel, or from
// the photo's height down to 0 when it holds none.
TintBand tint_band(const dib::PackedDib& photo, int row_top, int row_bottom);

// Every pixel of the band's rows at weight density (negative taken as 0).
void teinte_verre(dib::PackedDib& photo, int row_top, int row_bottom, std::uint32_t colour, int density);

// The weight fades from density at the band's top row by density / rows per
// row (single precision), while it is above 1.
void degrade_verre(dib::PackedDib& photo, int row_top, int row_bottom, std::uint32_t colour, int density);

// As above, only where the mask's pixel at the same index has the blue byte
// 255. False, with the photo unchanged, when the mask has fewer pixels.
bool teinte_verre2(dib::PackedDib& photo, const dib::PackedDib& mask, int row_top, int row_bottom, std::uint32_t colour,
                   int density);
bool degrade_verre2(dib::PackedDib& photo, const dib::PackedDib& mask, int row_top, int row_bottom,
                    std::uint32_t colour, int density);

}  // namespace filters
