// The one 800 x 600 background picture that the dialog forms show behind
// their controls (the drilled-lens module's catalogue and comparison forms,
// the comparison and scale dialogs), and the gradient it is made of.
#pragma once

#include <windows.h>

#include "common/forms/geometry.h"
#include "common/win/handles.h"

namespace forms {

// Fills (0,0)-size with colours running from `top` down to `bottom`.
void fill_vertical_gradient(HDC dc, Size size, COLORREF top, COLORREF bottom);

// Blue-grey, lighter at the top; drawn anew for each form that shows it.
win::Bitmap make_common_background();

}  // namespace forms
