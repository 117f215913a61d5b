// The photo adjustment: rescale the photo so that the pupils lie the pupil
// distance apart, optionally re-centre it on them, level it, and show it on
// the window. The intermediate pictures are read back from the screen, so
// the window must be visible and uncovered meanwhile.
#pragma once

#include <windows.h>

#include <optional>

#include "bitmapslots/photo_adjust.h"
#include "common/win/handles.h"

namespace bimara {

// The adjusted photo, captured from the photo area of the screen (empty
// when that fails); photo stays the caller's and is not deleted. The
// context is released by the last drawing when that succeeds. nullopt, with
// nothing drawn and the context untouched, when the arithmetic refuses the
// values.
std::optional<win::Bitmap> adjust_photo(HWND window, HDC target, HBITMAP photo, const adjust::Input& values);

}  // namespace bimara
