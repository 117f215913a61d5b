// marque: started by the host with no command line; leaves the two pupil
// positions on the clipboard when the second one is clicked, and ends.
#include <windows.h>

#include "common/forms/win/form.h"
#include "common/guard.h"
#include "phototools/zuveva/marque_form_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return guard::guarded<int>(1, [] {
    marque::MarqueForm form;
    if (!form.start()) return 1;
    form.show();
    return forms::run_message_loop();
  });
}
