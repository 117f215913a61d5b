/*
 * Stores the bevel, optional colour and font, then paints the edge and the centred caption itself.
 */
#include "common/forms/win/panel.h"

namespace forms {

bool Panel::create(Window& parent, const PanelOptions& o) {
  bevel_ = o.bevel;
  colour_ = o.colour;
  font_ = make_font(o.font);
  // WS_CLIPCHILDREN keeps the panel's painting off the controls it holds.
  return create_window(child_params(parent, o, WS_CLIPCHILDREN));
}

COLORREF Panel::background() const { return colour_ ? *colour_ : Window::background(); }

void Panel::set_colour(COLORREF colour) {
  colour_ = colour;
  invalidate();
}

void Panel::paint(const PaintEvent& e) {
  RECT r{};
  GetClientRect(handle(), &r);
  // Raised draws only the inner raised edge, lowered only the outer sunken edge.
  if (bevel_ != Bevel::None) DrawEdge(e.dc, &r, bevel_ == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
  const std::string text = caption();
  if (text.empty()) return;
  // The guard puts the previous font back when it goes out of scope.
  win::SelectGuard font(e.dc, font_.get());
  SetBkMode(e.dc, TRANSPARENT);
  SetTextColor(e.dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(e.dc, text.c_str(), static_cast<int>(text.size()), &r,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace forms
