// A status bar along the bottom of its form (the system's status window),
// with one or more panels of text; its window text is the first panel's.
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
  FontOptions font;
};

class StatusBar : public Window {
 public:
  bool create(Window& parent, const StatusBarOptions& options);
  void set_text(int panel, const std::string& text);
  std::string text(int panel) const;

 private:
  win::Font font_;
};

}  // namespace forms
