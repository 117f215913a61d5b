// Libraries of the system loaded by file name, and their entries looked up
// by name just before each use. A missing library or entry is reported in a
// message box with an empty caption: "filter.dll manquante",
// "CleanImage non chargée".
#pragma once

#include <windows.h>

#include <string>

#include "common/win/handles.h"

namespace win {

// LoadLibraryA(file); on failure the "<file> manquante" box, and an empty
// owner.
Library load_library(const std::string& file);

// GetProcAddress; on failure (or a null library) the "<entry> non chargée"
// box, and null.
FARPROC find_entry(HMODULE library, const char* entry);

template <class Fn>
Fn find_entry_as(HMODULE library, const char* entry) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(find_entry(library, entry)));
}

}  // namespace win
