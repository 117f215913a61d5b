/*
 * Makes GDI fonts from FontOptions, measures text on one line, and shrinks a font's height until a
 * text fits a width.
 */
#include "common/forms/win/font.h"

namespace forms {

win::Font make_font(const FontOptions& o) {
  // A negative height asks GDI for that character height, leaving out internal leading.
  return win::Font(CreateFontA(-o.height, 0, 0, 0, o.bold ? FW_BOLD : FW_NORMAL, o.italic ? TRUE : FALSE, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               VARIABLE_PITCH | FF_SWISS, o.face.c_str()));
}

int text_width(HDC dc, HFONT font, std::string_view text) {
  win::SelectGuard select(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

FontOptions fitted_font(std::string_view text, FontOptions font, int width) {
  win::ScreenDc screen;
  // Each height is tried with a font made for it. For example, starting at 13, it stops at the
  // first height whose text fits. Once it reaches 8 it stops without measuring, so the result may
  // still be too wide.
  for (; font.height > kMinFitHeight; --font.height) {
    const win::Font made = make_font(font);
    if (text_width(screen.get(), made.get(), text) <= width) break;
  }
  return font;
}

}  // namespace forms
