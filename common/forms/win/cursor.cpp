/*
 * Loads a cursor file into an owned handle, which is empty when the load fails.
 */
#include "common/forms/win/cursor.h"

namespace forms {

win::Cursor load_cursor_file(const std::string& path) { return win::Cursor(LoadCursorFromFileA(path.c_str())); }

}  // namespace forms
