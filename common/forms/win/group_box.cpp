/*
 * Paints an etched frame whose top line runs through the middle of the caption. It clears a strip
 * behind the caption so that line does not show through the text.
 */
#include "common/forms/win/group_box.h"

namespace forms {

bool GroupBox::create(Window& parent, const GroupBoxOptions& o) {
  font_ = make_font(o.font);
  return create_window(child_params(parent, o, WS_CLIPCHILDREN));
}

void GroupBox::paint(const PaintEvent& e) {
  RECT r{};
  GetClientRect(handle(), &r);
  win::SelectGuard font(e.dc, font_.get());
  TEXTMETRICA tm{};
  GetTextMetricsA(e.dc, &tm);
  RECT frame = r;
  // Lowering the top by half the font height puts the frame's top line level with the caption's
  // middle.
  frame.top += tm.tmHeight / 2;
  DrawEdge(e.dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::string text = caption();
  if (text.empty()) return;
  SIZE extent{};
  GetTextExtentPoint32A(e.dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The strip starts at x = 8 and is 4 pixels wider than the text, which starts at x = 10, leaving
  // 2 pixels clear on each side.
  RECT label{8, 0, 8 + extent.cx + 4, tm.tmHeight};
  FillRect(e.dc, &label, background_brush());
  SetBkMode(e.dc, TRANSPARENT);
  SetTextColor(e.dc, GetSysColor(COLOR_BTNTEXT));
  TextOutA(e.dc, 10, 0, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace forms
