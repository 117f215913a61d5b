// The body of a program's WinMain: its main form (a Form with a start()
// that creates it and runs the start-up) shown, then the message loop until
// the form closes. A start-up that fails ends the program at once.
#pragma once

#include "common/forms/win/form.h"
#include "common/guard.h"

namespace forms {

template <class MainForm>
int run_program() {
  return guard::guarded<int>(1, [] {
    MainForm form;
    if (!form.start()) return 1;
    form.show();
    return run_message_loop();
  });
}

}  // namespace forms
