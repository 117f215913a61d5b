/*
 * Loads system libraries and looks up their entries; each failure shows a message box with the
 * missing name and returns an empty owner or null.
 */
#include "common/win/library.h"

#include "common/texts.h"
#include "common/win/message_box.h"

namespace win {

Library load_library(const std::string& file) {
  Library lib(LoadLibraryA(file.c_str()));
  if (!lib) message_box(file + texts::kMissingLibrarySuffix);
  return lib;
}

FARPROC find_entry(HMODULE library, const char* entry) {
  FARPROC f = library ? GetProcAddress(library, entry) : nullptr;
  if (!f) message_box(std::string(entry) + texts::kEntryNotLoadedSuffix);
  return f;
}

}  // namespace win
