/*
 * Shows a message box owned by the window that has the keyboard focus.
 */
#include "common/win/message_box.h"

namespace win {

int message_box(const std::string& text, const std::string& caption, UINT flags) {
  return MessageBoxA(GetFocus(), text.c_str(), caption.c_str(), flags);
}

}  // namespace win
