// Pictures read from BMP files by the forms themselves (an image's own
// picture loading), as screen-compatible bitmaps.
#pragma once

#include <string>

#include "common/win/handles.h"

namespace forms {

// Empty when the file cannot be read or is not a BMP file we understand.
win::Bitmap load_bmp_file(const std::string& path);

}  // namespace forms
