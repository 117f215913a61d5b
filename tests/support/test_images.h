// Pictures for tests, written as the eye reads them: rows from the top, each
// pixel a 0xRRGGBB value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/packed_dib.h"

namespace testimg {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline dib::Bgr bgr(Rgb c) {
  return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
          static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}
inline Rgb rgb(dib::Bgr c) { return (Rgb{c.r} << 16) | (Rgb{c.g} << 8) | c.b; }

// A picture of one colour.
dib::PackedDib filled(int width, int height, Rgb colour);

// Rows listed from the top of the picture, as on screen.
dib::PackedDib from_rows(std::initializer_list<std::initializer_list<Rgb>> rows_top_down);

// Pixel i (column i mod w of row i div w, rows from the bottom) set from
// values[i].
dib::PackedDib from_pixels(int width, int height, const std::vector<Rgb>& values);

// A repeatable pseudo-random picture.
dib::PackedDib random(int width, int height, std::uint32_t seed);

// Pixel values in pixel order (bottom row first).
std::vector<Rgb> pixels(const dib::PackedDib& img);

// "(r,g,b)" for failure messages.
std::string describe(Rgb c);

}  // namespace testimg
