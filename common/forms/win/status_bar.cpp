#include "common/forms/win/status_bar.h"

#include <commctrl.h>

namespace forms {

bool StatusBar::create(Window& parent, const StatusBarOptions& o) {
  font_ = make_font(o.font);
  WindowParams params = child_params(parent, o, CCS_BOTTOM);
  params.native_class = STATUSCLASSNAMEA;
  if (!create_window(params)) return false;
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  std::vector<int> edges = o.panel_edges.empty() || o.simple ? std::vector<int>{-1} : o.panel_edges;
  SendMessageA(handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  simple_ = o.simple;
  if (simple_) SendMessageA(handle(), SB_SIMPLE, TRUE, 0);
  if (!o.caption.empty()) set_text(0, o.caption);
  return true;
}

void StatusBar::set_text(int panel, const std::string& text) {
  if (!handle()) return;
  const LPARAM chars = reinterpret_cast<LPARAM>(text.c_str());
  if (simple_) {
    // The simple panel shows it; the first panel keeps it as the window
    // text that a reader of the bar finds.
    SendMessageA(handle(), SB_SETTEXTA, SB_SIMPLEID, chars);
    SendMessageA(handle(), SB_SETTEXTA, 0, chars);
    return;
  }
  SendMessageA(handle(), SB_SETTEXTA, static_cast<WPARAM>(panel), chars);
}

std::string StatusBar::text(int panel) const {
  if (!handle()) return {};
  if (simple_) panel = 0;
  const LRESULT info = SendMessageA(handle(), SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0);
  std::string out(LOWORD(info) + 1u, '\0');
  SendMessageA(handle(), SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(out.data()));
  out.resize(LOWORD(info));
  return out;
}

}  // namespace forms
