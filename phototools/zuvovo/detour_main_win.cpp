// detour: started by the host with no command line; leaves "ok" (after
// writing points.dat) or "annule" on the clipboard, and ends.
#include <windows.h>

#include "common/forms/win/form.h"
#include "common/guard.h"
#include "phototools/zuvovo/detour_form_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return guard::guarded<int>(1, [] {
    detour::DetourForm form;
    if (!form.start()) return 1;
    form.show();
    return forms::run_message_loop();
  });
}
