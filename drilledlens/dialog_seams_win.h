// The forms that the main form's controllers open but that live in source
// pairs of their own: the technical limits dialog (TLimites), the
// comparison form (TCompare) and the selection form (TSelection). The
// controllers reach them only through these interfaces, so the main form's
// behaviour can be driven in tests with recording stand-ins, and each form
// can be built and tested on its own.
//
// Each make_... function lives in the form's own source pair. A null result
// means the form cannot be made; the button that opens it then does
// nothing.
#pragma once

#include <windows.h>

#include <memory>

#include "common/win/handles.h"

namespace rudevi {

class Module;

// TLimites: made, shown modally and deleted for each BLimitesClick.
class LimitsDialog {
 public:
  virtual ~LimitsDialog() = default;
  // Shows the dialog over copies of the main form's current picture
  // (`composite`: the face, the lens pair and the limits overlay when it is
  // on) and of the clean face. When it returns, the module's
  // TechnicalLimits holds what the optician placed, and `verresd` and
  // `verresg` hold copies of the dialog's two lens pictures (left as they
  // were when the dialog has none).
  virtual void run(HBITMAP composite, HBITMAP clean_face, win::Bitmap& verresd, win::Bitmap& verresg) = 0;
};
std::unique_ptr<LimitsDialog> make_limits_dialog(Module& module);

// TCompare: made at loading (after the diagnostics panel, before the quit
// confirmation), deleted when the entry returns.
class ComparisonForm {
 public:
  virtual ~ComparisonForm() = default;
  // A memorisation of slot n (1 to 4): its picture becomes a copy of the
  // composite photo.
  virtual void set_slot_picture(int n, HBITMAP composite) = 0;
  // BVisuClick: shown modally; afterwards the module's leaveToHost says
  // whether the module is to be left.
  virtual void show() = 0;
};
std::unique_ptr<ComparisonForm> make_comparison_form(Module& module);

}  // namespace rudevi
