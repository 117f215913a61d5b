// A status bar along the bottom of its form (the system's status window),
// with one or more panels of text, or one simple panel across the whole
// bar; its window text is the first panel's (the simple one's).
#pragma once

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
};

class StatusBar : public Window {
 public:
  bool create(Window& parent, const StatusBarOptions& options);
  // For a simple bar, any panel number means the simple panel.
  void set_text(int panel, const std::string& text);
  std::string text(int panel) const;
  bool simple() const { return simple_; }

 private:
  win::Font font_;
  bool simple_ = false;
};

}  // namespace forms
