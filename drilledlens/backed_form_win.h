// The module's small borderless forms (quit confirmation, keypad): a form
// of the given size in the middle of the screen, filled by a panel of its
// own colour on which the part of the common background that lies under
// the form shows, below the controls put on the panel afterwards.
#pragma once

#include <windows.h>

#include <string>

#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/panel.h"

namespace rudevi {

// The bounds of a form of that size in the middle of the screen.
forms::Rect centred_on_screen(forms::Size size);

struct BackedForm {
  forms::Panel panel;       // Panel1: the parent of the form's controls
  forms::Image background;  // Image1

  bool create(forms::Form& form, const std::string& name, forms::Size size, COLORREF colour);
};

}  // namespace rudevi
