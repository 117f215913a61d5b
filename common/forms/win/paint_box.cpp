/*
 * Creates the paint box as a plain child from its control options.
 */
#include "common/forms/win/paint_box.h"

namespace forms {

bool PaintBox::create(Window& parent, const PaintBoxOptions& o) { return create_window(child_params(parent, o)); }

}  // namespace forms
