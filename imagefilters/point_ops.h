// Per-pixel operations and 3x3 filters of the filter library, on a packed
// 24-bit image worked in place. Pixel i is column i mod w of row i div w,
// row 0 being the bottom row; neighbours of the filters are taken in that
// pixel order, so a row's first pixel has the previous row's last pixel on
// its left.
#pragma once

#include <cstdint>

#include "common/packed_dib.h"

namespace filters {

// Grey value of a pixel: (blue + green + red) div 3.
inline int grey(const std::uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; }

// Black -> (5, 5, 5); then white -> red 254, green 254, blue 247.
void clean_image(dib::PackedDib& img);
// Each byte b -> 255 - b.
void negative_image(dib::PackedDib& img);
// Grey value above threshold -> white, else black.
void black_and_white(dib::PackedDib& img, int threshold);
// Three bytes := grey value.
void niveaux_de_gris(dib::PackedDib& img);
// Non-black -> (red 128, green 0, blue 128); each black pixel appends its
// column and row to pairs (when not null). Returns the number of pairs.
int traite_verre(dib::PackedDib& img, int* pairs);
// Histograms: 256 entries each, cleared first.
void histo_gris(const dib::PackedDib& img, int* histogram);
void histo_colors(const dib::PackedDib& img, int* red, int* green, int* blue);
// Blue byte 255 -> white, else black.
void prepare_masque(dib::PackedDib& img);
// Y = trunc(0.299 red + 0.587 green + 0.114 blue), exactly, in integers;
// the three bytes := 255 when Y < threshold, else Y.
void cherche_luminance(dib::PackedDib& img, int threshold);
// A flag whose low 16 bits are not 0 clears that channel.
void composante_rgb(dib::PackedDib& img, int clear_red, int clear_green, int clear_blue);
// Blue = green = red = level -> white, else black.
void detp(dib::PackedDib& img, int level);
// Exactly (red, green, blue) -> white, else black.
void two_colors(dib::PackedDib& img, int red, int green, int blue);
// Exactly (red, green, blue) -> the low bytes of the new values.
void replace_color(dib::PackedDib& img, int red, int green, int blue, int new_red, int new_green, int new_blue);
// Each channel := (first + second) div 2, pixel i of second taken as its own
// pixel i. False (nothing changed) when second has fewer pixels.
bool masque(dib::PackedDib& first, const dib::PackedDib& second);
// Each byte b -> low byte of 100 x floor(ln(b + 1)).
void logarithme(dib::PackedDib& img);
// Tangent mapping of the bytes; the height enters as cos(height).
void fonction(dib::PackedDib& img);
// 3x3 convolution of grey values (kernel[0..2] the row above on screen).
// False (nothing changed) for a null kernel or a zero divisor.
bool filtre(dib::PackedDib& img, const int* kernel, int divisor);
// As filtre, with columns 0, 1, w-2 and w-1 taken as grey 255.
bool filtre_ex(dib::PackedDib& img, const int* kernel, int divisor);
// The convolution on each channel, for pixels 3(w+1) <= i < n - 3(w+1).
bool filtre_couleur(dib::PackedDib& img, const int* kernel, int divisor);
// Fixed difference operator on grey values.
void gradient(dib::PackedDib& img);

}  // namespace filters
