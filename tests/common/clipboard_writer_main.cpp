// A small program that puts its command line on the clipboard and ends, as
// the system's programs do just before they close.
#include <windows.h>

#include "common/win/clipboard.h"

int main(int argc, char** argv) { return clip::write_text(nullptr, argc > 1 ? argv[1] : "") ? 0 : 1; }
