// Message boxes as the system shows them: owned by the window that has the
// keyboard focus, OK button unless told otherwise.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// MessageBoxA(GetFocus(), text, caption, flags).
int message_box(const std::string& text, const std::string& caption = std::string(), UINT flags = MB_OK);

}  // namespace win
