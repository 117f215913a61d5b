// A paint box: an area that its form paints itself, in on_paint (for marks
// that follow the pointer, buffered: see overlay.h).
#pragma once

#include "common/forms/win/window.h"

namespace forms {

struct PaintBoxOptions : ControlOptions {};

class PaintBox : public Window {
 public:
  bool create(Window& parent, const PaintBoxOptions& options);

  // The window's own DC, for drawing outside on_paint; what is drawn stays
  // until the next repaint.
  win::WindowDc surface() const { return win::WindowDc(handle()); }
};

}  // namespace forms
