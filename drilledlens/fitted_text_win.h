// Texts that must fit their control whatever face the system gives for the
// one asked: the largest height, up to the one laid out, at which a text
// stays on one line within a width; and a part of the common background,
// for controls that show what lies behind them.
#pragma once

#include <string>
#include <string_view>

#include "common/forms/geometry.h"
#include "common/forms/win/font.h"
#include "common/win/handles.h"

namespace rudevi {

// `font` with its height lowered, not below 8 pixels, until `text` is at
// most `width` pixels wide.
forms::FontOptions fitted_font(std::string_view text, forms::FontOptions font, int width);

// The part of the common 800 x 600 background that a control at `place`
// (form pixels) covers.
win::Bitmap background_part(forms::Rect place);

}  // namespace rudevi
