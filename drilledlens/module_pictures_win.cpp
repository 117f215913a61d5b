#include "drilledlens/module_pictures_win.h"

#include "common/forms/win/glyph_drawing.h"
#include "common/forms/win/picture_file.h"

namespace rudevi {
namespace {

// Over the whole picture, a narrow margin: the glyphs fill wide buttons.
constexpr forms::GlyphProportions kProportions{8, 2, 10, 4, false};

}  // namespace

win::Bitmap make_glyph(Glyph kind, forms::Size size) { return forms::make_glyph(kind, size, kProportions); }

win::Bitmap make_glyph_picture(Glyph kind, forms::Size size) {
  return forms::make_glyph_picture(kind, size, kProportions, GetSysColor(COLOR_BTNFACE));
}

win::Bitmap load_glyph(const std::string& path, Glyph fallback, forms::Size size) {
  if (win::Bitmap file = forms::load_bmp_file(path)) return file;
  return make_glyph(fallback, size);
}

}  // namespace rudevi
