/*
 * Paints text with DrawTextA, using a format built once in create from the wrap and alignment
 * options. Shrinking applies only to labels that do not wrap: at paint time it makes a temporary
 * smaller font when the text is wider than the client area, and the stored font stays as it is.
 */
#include "common/forms/win/label.h"

namespace forms {

bool Label::create(Window& parent, const LabelOptions& o) {
  font_ = make_font(o.font);
  font_options_ = o.font;
  // Word wrap turns shrinking off.
  shrink_to_fit_ = o.shrink_to_fit && !o.word_wrap;
  text_colour_ = o.text_colour;
  colour_ = o.colour;
  format_ = DT_NOPREFIX | DT_EXPANDTABS | (o.word_wrap ? DT_WORDBREAK : 0) |
            (o.alignment == Alignment::Center  ? DT_CENTER
             : o.alignment == Alignment::Right ? DT_RIGHT
                                               : DT_LEFT);
  return create_window(child_params(parent, o));
}

COLORREF Label::background() const { return colour_ ? *colour_ : Window::background(); }

void Label::set_text_colour(COLORREF colour) {
  text_colour_ = colour;
  invalidate();
}

Size Label::text_size() const {
  const std::string text = caption();
  win::ScreenDc screen;
  win::SelectGuard font(screen.get(), font_.get());
  RECT r{0, 0, 0, 0};
  // A zero rectangle with DT_CALCRECT makes DrawTextA measure rather than draw. Without
  // DT_WORDBREAK, only line feeds break lines, even for a wrapped label.
  DrawTextA(screen.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_NOPREFIX | DT_EXPANDTABS | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

void Label::paint(const PaintEvent& e) {
  const std::string text = caption();
  RECT r{};
  GetClientRect(handle(), &r);
  HFONT face = font_.get();
  win::Font smaller;
  // Most texts fit: only those that do not look for a smaller face.
  if (shrink_to_fit_ && !text.empty() && text_width(e.dc, face, text) > r.right) {
    // smaller is declared before the guard, so the guard puts the old font back before smaller is
    // deleted at the end of paint.
    smaller = make_font(fitted_font(text, font_options_, r.right));
    face = smaller.get();
  }
  win::SelectGuard font(e.dc, face);
  SetBkMode(e.dc, TRANSPARENT);
  // A disabled label shows grey text whatever its text colour.
  SetTextColor(e.dc, enabled() ? text_colour_ : GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(e.dc, text.c_str(), static_cast<int>(text.size()), &r, format_);
}

}  // namespace forms
