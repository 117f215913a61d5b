#include "common/forms/win/paint_box.h"

namespace forms {

bool PaintBox::create(Window& parent, const PaintBoxOptions& o) { return create_window(child_params(parent, o)); }

void PaintBox::paint(const PaintEvent& e) {
  if (on_paint) on_paint(e);
}

}  // namespace forms
