// The fixed pictures of the picking windows (stored with the forms of the
// original design): the decorative picture on the right and the band behind
// the prompt. Drawn once when a form is created.
#pragma once

#include "common/win/handles.h"

namespace picker {

// 176 x 557: a dark blue column with the outline of a pair of lenses.
win::Bitmap make_side_picture();
// 606 x 70: a grey band.
win::Bitmap make_prompt_band();

}  // namespace picker
