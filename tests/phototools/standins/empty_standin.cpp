// Test-only stand-in for a library that a program loads but never calls
// (Bimara.dll for marque): it only has to be there.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
