#include "common/forms/win/font.h"

namespace forms {

win::Font make_font(const FontOptions& o) {
  return win::Font(CreateFontA(-o.height, 0, 0, 0, o.bold ? FW_BOLD : FW_NORMAL, o.italic ? TRUE : FALSE, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               VARIABLE_PITCH | FF_SWISS, o.face.c_str()));
}

FontOptions fitted_font(std::string_view text, FontOptions font, int width) {
  win::ScreenDc screen;
  for (; font.height > kMinFitHeight; --font.height) {
    const win::Font made = make_font(font);
    win::SelectGuard select(screen.get(), made.get());
    SIZE extent{};
    GetTextExtentPoint32A(screen.get(), text.data(), static_cast<int>(text.size()), &extent);
    if (extent.cx <= width) break;
  }
  return font;
}

}  // namespace forms
