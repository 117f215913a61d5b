// The error box shown where an exception reaches the message dispatch: the
// program or dialog goes on after it, as the form's user expects.
#pragma once

#include <exception>

namespace forms {

// Shows the exception's text (a fixed text for an exception of unknown
// kind) in a message box owned by the window that has the focus.
void show_error(const std::exception* error);

}  // namespace forms
