// The hourglass while a long step runs, over the given form and wherever
// the pointer is; the previous cursor comes back when the guard goes,
// whichever way the step ends.
#pragma once

#include <windows.h>

#include "common/forms/win/form.h"

namespace forms {

class WaitCursor {
 public:
  explicit WaitCursor(Form& form)
      : form_(form), previous_screen_(form.screen_cursor()), previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {
    form_.set_screen_cursor(ScreenCursor::stock(IDC_WAIT));
  }
  ~WaitCursor() {
    form_.set_screen_cursor(previous_screen_);
    SetCursor(previous_ ? previous_ : LoadCursorA(nullptr, IDC_ARROW));
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Form& form_;
  ScreenCursor previous_screen_;
  HCURSOR previous_;
};

}  // namespace forms
