// Slow, literal forms of the enclosure fills and parity masks, written
// step by step from their description: walks pixel by pixel, runs counted
// one by one. Pixel i is column i mod w of row i div w; an index outside
// the picture never counts as contour. The fast forms must give the same
// bytes.
#pragma once

#include "common/packed_dib.h"

namespace literal {

void fill_poly(dib::PackedDib& img);
void fill_poly2b(dib::PackedDib& img, int x0, int x1, int y0, int y1);
void fill_poly2(dib::PackedDib& img, int x0, int x1, int y0, int y1);
void fill_poly3(dib::PackedDib& img, int x0, int x1, int y0, int y1);
void cherche_masque_h(dib::PackedDib& img);
void cherche_masque_h2(dib::PackedDib& img, int split);
// In place, column by column, as the scan goes.
void detect_poly(dib::PackedDib& img, int x0, int x1, int y0, int y1);

}  // namespace literal
