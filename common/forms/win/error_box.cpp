/*
 * Shows an exception's text, or a fixed text when there is none or it is empty, in a message box
 * with a stop icon.
 */
#include "common/forms/win/error_box.h"

#include <windows.h>

#include "common/win/message_box.h"

namespace forms {

void show_error(const std::exception* error) {
  const char* text = error && error->what() && *error->what() ? error->what() : "Erreur inattendue";
  win::message_box(text, "", MB_OK | MB_ICONSTOP);
}

}  // namespace forms
