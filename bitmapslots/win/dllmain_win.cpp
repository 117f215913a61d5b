// The library's entry point: the slot table is set up at load and torn down
// when the host frees the library. When the process itself is ending the
// system reclaims every bitmap and block, and other libraries may already be
// gone, so nothing is touched then.
#include <windows.h>

#include "bitmapslots/win/slots_win.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    bimara::set_up_slots();
  } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
    bimara::tear_down_slots();
  }
  return TRUE;
}
