/*
 * Builds the Windows limits dialog over the given module.
 */
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/limits_dialog_win.h"

namespace rudevi {

std::unique_ptr<LimitsDialog> make_limits_dialog(Module& module) { return std::make_unique<LimitsDialogWin>(module); }

}  // namespace rudevi
