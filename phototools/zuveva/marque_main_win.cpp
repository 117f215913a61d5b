// marque: started by the host with no command line; leaves the two pupil
// positions on the clipboard when the second one is clicked, and ends.
#include <windows.h>

#include "common/forms/win/program.h"
#include "phototools/zuveva/marque_form_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return forms::run_program<marque::MarqueForm>(); }
