// Slow, literal forms of the point operations, the 3x3 filters, the lens
// tint's blend and the contour walk, written pixel by pixel from their
// description with 64-bit arithmetic throughout. Pixel i is column i mod w
// of row i div w (rows from the bottom, each at its padded place). The
// fast forms must give the same bytes.
#pragma once

#include <cstdint>

#include "common/packed_dib.h"

namespace literal {

void clean_image(dib::PackedDib& img);
void negative_image(dib::PackedDib& img);
void black_and_white(dib::PackedDib& img, int threshold);
void niveaux_de_gris(dib::PackedDib& img);
int traite_verre(dib::PackedDib& img, int* pairs);
void histo_gris(const dib::PackedDib& img, int* histogram);
void histo_colors(const dib::PackedDib& img, int* red, int* green, int* blue);
void prepare_masque(dib::PackedDib& img);
void cherche_luminance(dib::PackedDib& img, int threshold);
void composante_rgb(dib::PackedDib& img, int clear_red, int clear_green, int clear_blue);
void detp(dib::PackedDib& img, int level);
void two_colors(dib::PackedDib& img, int red, int green, int blue);
void replace_color(dib::PackedDib& img, int red, int green, int blue, int new_red, int new_green, int new_blue);
bool masque(dib::PackedDib& first, const dib::PackedDib& second);
void logarithme(dib::PackedDib& img);
void fonction(dib::PackedDib& img);
bool filtre(dib::PackedDib& img, const int* kernel, int divisor);
bool filtre_ex(dib::PackedDib& img, const int* kernel, int divisor);
bool filtre_couleur(dib::PackedDib& img, const int* kernel, int divisor);
void gradient(dib::PackedDib& img);
// Rows top down to bottom + 1 (when top > bottom), every channel P :=
// (t C + 50 P) div (t + 50) with C the colour's component (COLORREF).
void tint_rows(dib::PackedDib& img, int top, int bottom, std::uint32_t colour, int t);
bool suit_contour(const dib::PackedDib& img, int x, int y, int* path);
// The reference pixel (h - y + 1) w - x; grey values strictly within 10 of
// its grey -> black, others white.
bool cherche_identique(dib::PackedDib& img, int x, int y);

}  // namespace literal
