// The two entries of Omnexa.dll, the suite's bitmap file library, as the
// system's programs and dialogs call them (looked up by name before each use).
#pragma once

#include <windows.h>

namespace omnexa {

inline constexpr char kLibrary[] = "Omnexa.dll";

// A new device-dependent bitmap read from a BMP file, or null. The owner is
// the window that has the focus at the time of the call.
using LoadFn = HBITMAP(__stdcall*)(HWND owner, const char* path);
// Writes the bitmap to a BMP file, replacing one that is there.
using SaveFn = int(__stdcall*)(HBITMAP bitmap, const char* path);

}  // namespace omnexa
