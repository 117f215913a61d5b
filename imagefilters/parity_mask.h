// Lens masks from white contours by run parity, one half of the picture at a
// time: inside a closed white outline the black runs between its white runs
// are painted blue (blue byte 255, green 0, red 0).
#pragma once

#include "common/packed_dib.h"

namespace filters {

// White stays white, every other pixel becomes black.
void keep_white(dib::PackedDib& img);

// keep_white, then each half (columns 0 to w div 2 - 1 and w div 2 + 1 to
// w - 1) filled on its own: in a row of a half holding two white runs or
// more, the black runs that follow the first, third, fifth... white run
// become blue; a row holding at most one white run, strictly between the
// lowest and highest rows where the half holds white, takes the half's
// pixels of the row below it.
void cherche_masque_h(dib::PackedDib& img);

// As cherche_masque_h with the halves divided at column split (clamped to
// the picture): columns 0 to split - 1 and split + 1 to w - 1.
void cherche_masque_h2(dib::PackedDib& img, int split);

}  // namespace filters
