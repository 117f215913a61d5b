// Stand-in for dovodor, the suite's printing program: records how it was
// started, then ends. It is given no data.
#include <windows.h>

#include "common/guard.h"
#include "standins/programs/launch_recorder_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return guard::guarded<int>(1, [] { return standin::record_launch("dovodor", {}); });
}
