#include "drilledlens/dialog_seams_win.h"

namespace rudevi {

// The comparison form is not part of this build yet: memorised pictures go
// nowhere and BVisu does nothing.
std::unique_ptr<ComparisonForm> make_comparison_form(Module&) { return nullptr; }

}  // namespace rudevi
