/*
 * Reads the whole file, parses it as BMP and converts the image; any failing step yields an empty
 * Bitmap.
 */
#include "common/forms/win/picture_file.h"

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/win/bitmap_dib.h"

namespace forms {

win::Bitmap load_bmp_file(const std::string& path) {
  auto file = fileio::read_file(path);
  if (!file) return win::Bitmap();
  auto image = bmp::read(*file);
  if (!image) return win::Bitmap();
  return win::make_bitmap(*image);
}

}  // namespace forms
