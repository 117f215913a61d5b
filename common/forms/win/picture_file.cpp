#include "common/forms/win/picture_file.h"

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "imagefilters/dibcore/dib_convert_win.h"

namespace forms {

win::Bitmap load_bmp_file(const std::string& path) {
  auto file = fileio::read_file(path);
  if (!file) return win::Bitmap();
  auto image = bmp::read(*file);
  if (!image) return win::Bitmap();
  return win::Bitmap(dibcore::dibEnBitmap(*image));
}

}  // namespace forms
