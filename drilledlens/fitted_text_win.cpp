/*
 * Fits text to a width by trying ever smaller fonts on a screen DC, and cuts a control's rectangle
 * out of the common background picture.
 */
#include "drilledlens/fitted_text_win.h"

#include <windows.h>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"

namespace rudevi {

forms::FontOptions fitted_font(std::string_view text, forms::FontOptions font, int width) {
  win::ScreenDc screen;
  // A text still too wide at height 9 ends the loop at 8 without being measured. A starting height
  // of 8 or less is returned unchanged.
  for (; font.height > 8; --font.height) {
    win::Font made = forms::make_font(font);
    win::SelectGuard select(screen.get(), made.get());
    SIZE extent{};
    GetTextExtentPoint32A(screen.get(), text.data(), static_cast<int>(text.size()), &extent);
    if (extent.cx <= width) break;
  }
  return font;
}

win::Bitmap background_part(forms::Rect place) {
  const win::Bitmap whole = forms::make_common_background();
  return forms::make_picture({place.width, place.height}, [&](HDC dc) {
    forms::BitmapCanvas source(whole.get());
    // If the whole background cannot be opened, the part is left as make_picture made it.
    if (source) BitBlt(dc, 0, 0, place.width, place.height, source.dc(), place.left, place.top, SRCCOPY);
  });
}

}  // namespace rudevi
