// A status bar along the bottom of its form (the system's status window),
// with one or more panels of text, or one simple panel across the whole
// bar; its window text is the first panel's (the simple one's). The simple
// panel's text can have a colour of its own (the bar then draws it itself)
// and the bar a height of its own.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

struct StatusBarOptions : ControlOptions {
  // Right edges of the panels in pixels; -1 for a last one that fills the
  // rest. Empty: one panel across the whole bar.
  std::vector<int> panel_edges;
  // One simple panel of text across the bar (the caption starts it).
  bool simple = false;
  FontOptions font;
  // The simple panel's text in this colour; the system's when empty.
  std::optional<COLORREF> text_colour;
  // The bar's whole height in pixels; 0: the system's for the font.
  int height = 0;
};

class StatusBar : public Window {
 public:
  bool create(Window& parent, const StatusBarOptions& options);
  // For a simple bar, any panel number means the simple panel.
  void set_text(int panel, const std::string& text);
  std::string text(int panel) const;
  bool simple() const { return simple_; }

 protected:
  // The simple panel drawn in its own colour (WM_DRAWITEM).
  bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void set_height(int height);

  win::Font font_;
  bool simple_ = false;
  std::optional<COLORREF> text_colour_;
  std::string simple_text_;  // what the drawn simple panel shows
};

}  // namespace forms
