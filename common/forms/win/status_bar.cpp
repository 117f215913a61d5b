#include "common/forms/win/status_bar.h"

#include <commctrl.h>

namespace forms {
namespace {

// Room the bar keeps around its drawing area, which its minimum height
// leaves out.
constexpr int kBarBorders = 2;

}  // namespace

bool StatusBar::create(Window& parent, const StatusBarOptions& o) {
  font_ = make_font(o.font);
  WindowParams params = child_params(parent, o, CCS_BOTTOM);
  params.native_class = STATUSCLASSNAMEA;
  if (!create_window(params)) return false;
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  std::vector<int> edges = o.panel_edges.empty() || o.simple ? std::vector<int>{-1} : o.panel_edges;
  SendMessageA(handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  simple_ = o.simple;
  if (simple_) {
    text_colour_ = o.text_colour;
    SendMessageA(handle(), SB_SIMPLE, TRUE, 0);
  }
  if (o.height > 0) set_height(o.height);
  if (!o.caption.empty() || text_colour_) set_text(0, o.caption);
  return true;
}

void StatusBar::set_height(int height) {
  SendMessageA(handle(), SB_SETMINHEIGHT, static_cast<WPARAM>(height > kBarBorders ? height - kBarBorders : 1), 0);
  // The bar places itself again along its parent's bottom edge.
  SendMessageA(handle(), WM_SIZE, 0, 0);
}

void StatusBar::set_text(int panel, const std::string& text) {
  if (!handle()) return;
  const LPARAM chars = reinterpret_cast<LPARAM>(text.c_str());
  if (simple_) {
    // The simple panel shows it; the first panel keeps it as the window
    // text that a reader of the bar finds.
    if (text_colour_) {
      simple_text_ = text;
      SendMessageA(handle(), SB_SETTEXTA, SB_SIMPLEID | SBT_OWNERDRAW, reinterpret_cast<LPARAM>(simple_text_.c_str()));
    } else {
      SendMessageA(handle(), SB_SETTEXTA, SB_SIMPLEID, chars);
    }
    SendMessageA(handle(), SB_SETTEXTA, 0, chars);
    return;
  }
  SendMessageA(handle(), SB_SETTEXTA, static_cast<WPARAM>(panel), chars);
}

std::string StatusBar::text(int panel) const {
  if (!handle()) return {};
  // A simple bar answers with the simple panel's text, which the bar does
  // not keep when it is drawn here.
  if (simple_ && text_colour_) return simple_text_;
  if (simple_) panel = 0;
  const LRESULT info = SendMessageA(handle(), SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0);
  std::string out(LOWORD(info) + 1u, '\0');
  SendMessageA(handle(), SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(out.data()));
  out.resize(LOWORD(info));
  return out;
}

bool StatusBar::notify(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
  if (msg != WM_DRAWITEM || !text_colour_) return false;
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  RECT place = item->rcItem;
  place.left += 2;
  win::SelectGuard font(item->hDC, font_.get());
  const COLORREF previous_colour = SetTextColor(item->hDC, *text_colour_);
  const int previous_mode = SetBkMode(item->hDC, TRANSPARENT);
  DrawTextA(item->hDC, simple_text_.c_str(), static_cast<int>(simple_text_.size()), &place,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetBkMode(item->hDC, previous_mode);
  SetTextColor(item->hDC, previous_colour);
  result = TRUE;
  return true;
}

}  // namespace forms
