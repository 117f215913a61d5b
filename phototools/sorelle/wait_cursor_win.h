// The hourglass over a form and wherever the pointer is while a step runs;
// the previous cursor comes back when the guard goes.
#pragma once

#include <windows.h>

#include "common/forms/win/form.h"

namespace sorelle {

class WaitCursor {
 public:
  explicit WaitCursor(forms::Form& form)
      : form_(form), previous_screen_(form.screen_cursor()), previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {
    form_.set_screen_cursor(forms::ScreenCursor::stock(IDC_WAIT));
  }
  ~WaitCursor() {
    form_.set_screen_cursor(previous_screen_);
    SetCursor(previous_ ? previous_ : LoadCursorA(nullptr, IDC_ARROW));
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  forms::Form& form_;
  forms::ScreenCursor previous_screen_;
  HCURSOR previous_;
};

}  // namespace sorelle
