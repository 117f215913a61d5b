// The 3x3 convolutions behind Filtre, FiltreEx, FiltreCouleur and
// Gradient. The picture is worked in bands of rows: a small buffer holds
// the source values of the band and the two rows on each side (grey values,
// or the bytes themselves), so the results go straight into the picture
// and the call allocates that buffer only.
//
// Each sum is made in the narrowest arithmetic that holds every sum the
// kernel can give over bytes: 16-bit vector lanes (the usual small kernels),
// 32-bit integers, or 64-bit integers for the largest weights.
#pragma once

#include <cstddef>

#include "common/packed_dib.h"

namespace filters::conv {

// The arithmetic the sums of kernel over values 0..255 need.
enum class Width { k16, k32, k64 };
Width width_for(const int* kernel);

// Grey values, convolved: for pixel i with w + 1 <= i <= n - w - 2,
// min(255, |s div divisor|) with s the kernel sum of grey values around i
// (neighbours in pixel order); every other pixel 0. Pixels from written on
// keep their colours. With white_edges the grey values of columns 0, 1,
// w - 2 and w - 1 are read as 255. False, with nothing changed, for a null
// kernel or a zero divisor.
bool grey_filter(dib::PackedDib& img, const int* kernel, int divisor, bool white_edges, std::size_t written);

// Each channel convolved for the pixels 3(w + 1) <= i < n - 3(w + 1); the
// other pixels keep their colours.
bool colour_filter(dib::PackedDib& img, const int* kernel, int divisor);

}  // namespace filters::conv
