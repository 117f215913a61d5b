// The system's colour dialog (ChooseColorA), as the VCL's colour dialog: the
// colour it opens with and gives back, the sixteen custom colours kept from
// one showing to the next. Like a modal form it disables the other windows
// of its thread while it runs.
#pragma once

#include <windows.h>

#include <array>

namespace forms {

class ColourDialog {
 public:
  COLORREF colour = RGB(0, 0, 0);
  std::array<COLORREF, 16> custom_colours{};
  bool full_open = false;  // the custom colour part opened at once

  // Shows the dialog modally over `owner` (the thread's active window when
  // null). True when the optician chose a colour with OK, which is then in
  // `colour`; false, `colour` unchanged, when the dialog was cancelled or
  // could not be shown.
  bool execute(HWND owner = nullptr);
};

}  // namespace forms
