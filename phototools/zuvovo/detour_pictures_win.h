// The pictures of detour's three buttons (stored with the form in the
// original design): restart, validate and cancel. Their ground colour (the
// bottom-left pixel) is transparent.
#pragma once

#include "common/win/handles.h"

namespace detour {

win::Bitmap make_restart_glyph();
win::Bitmap make_validate_glyph();
win::Bitmap make_cancel_glyph();

}  // namespace detour
