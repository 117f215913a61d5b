// The blue, green and red histograms of a packed picture, counted with as
// few stores as the picture's size makes worth it.
#pragma once

#include <cstdint>

#include "common/packed_dib.h"

namespace filters {

// counts[0], counts[1] and counts[2] := how many pixels have each blue,
// green and red value.
void count_channels(const dib::PackedDib& img, std::uint32_t (&counts)[3][256]);

}  // namespace filters
