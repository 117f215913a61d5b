// Test-only stand-in for the filter.dll of an old installation: the library
// is there, CleanImage is not.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
