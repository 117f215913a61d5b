// Stand-in for Quelmo, the suite's tint-simulation program: records how the
// drilled-lens module started it and what was in place for it (its
// parameter file, the two pictures and the clipboard text), then ends.
#include <windows.h>

#include "common/guard.h"
#include "standins/programs/launch_recorder_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return guard::guarded<int>(1, [] {
    return standin::record_launch("Quelmo", {"rudevi.dat", "..\\images\\photovt.bmp", "..\\images\\masquete.bmp"});
  });
}
