// A group box: an etched frame with its caption in the top edge, holding
// other controls.
#pragma once

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

struct GroupBoxOptions : ControlOptions {
  FontOptions font;
};

class GroupBox : public Window {
 public:
  bool create(Window& parent, const GroupBoxOptions& options);

 protected:
  void paint(const PaintEvent& e) override;
  bool captures_mouse() const override { return false; }

 private:
  win::Font font_;
};

}  // namespace forms
