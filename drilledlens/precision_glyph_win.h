// The glyph of BPrecision for a precision: its file in the working folder's
// sibling IMAGES, or, when that cannot be read, as many bars as the
// precision lets each digit differ.
#pragma once

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace rudevi {

win::Bitmap load_precision_glyph(int precision, forms::Size size);

}  // namespace rudevi
