// detour: started by the host with no command line; leaves "ok" (after
// writing points.dat) or "annule" on the clipboard, and ends.
#include <windows.h>

#include "common/forms/win/program.h"
#include "phototools/zuvovo/detour_form_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return forms::run_program<detour::DetourForm>(); }
