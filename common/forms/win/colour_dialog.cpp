#include "common/forms/win/colour_dialog.h"

#include <commdlg.h>

#include "common/forms/win/task_modal.h"

namespace forms {

bool ColourDialog::execute(HWND owner) {
  if (!owner) owner = GetActiveWindow();
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = colour;
  cc.lpCustColors = custom_colours.data();
  cc.Flags = CC_RGBINIT | (full_open ? CC_FULLOPEN : 0);
  // The dialog disables its owner itself; the thread's other windows are
  // disabled here, as for a modal form.
  BOOL chosen = FALSE;
  {
    TaskModalDisabling others(owner, nullptr);
    chosen = ChooseColorA(&cc);
  }
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  if (!chosen) return false;
  colour = cc.rgbResult;
  return true;
}

}  // namespace forms
