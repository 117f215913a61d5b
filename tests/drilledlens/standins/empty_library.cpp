// Test-only stand-in for a library that Rudevi loads by name: present, with
// no entries. As Tracol.dll it only has to be there; as filter.dll it lacks
// CleanImage.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
