#include "common/forms/win/font.h"

namespace forms {

win::Font make_font(const FontOptions& o) {
  return win::Font(CreateFontA(-o.height, 0, 0, 0, o.bold ? FW_BOLD : FW_NORMAL, o.italic ? TRUE : FALSE, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               VARIABLE_PITCH | FF_SWISS, o.face.c_str()));
}

}  // namespace forms
