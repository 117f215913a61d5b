// Sorelle: started by the host with no command line, after it has prepared
// ..\IMAGES\stretch.bmp and ..\IMAGES\photot.bmp and put the placement text
// on the clipboard. It leaves no answer; its exit button ends it.
#include <windows.h>

#include "common/forms/win/program.h"
#include "phototools/sorelle/painting_form_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return forms::run_program<sorelle::PaintingForm>(); }
