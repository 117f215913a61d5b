#include "drilledlens/dialog_seams_win.h"

namespace rudevi {

// The limits dialog is not part of this build yet: BLimites does nothing.
std::unique_ptr<LimitsDialog> make_limits_dialog(Module&) { return nullptr; }

}  // namespace rudevi
