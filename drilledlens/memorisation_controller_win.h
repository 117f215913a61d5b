// The memorised simulations: the four photo slot buttons (BPhoto1 to
// BPhoto4, offered by the adjustment mode once a thumbnail was clicked)
// and the comparison button (BVisu). Memorising slot N saves the composite
// photo and the lens mask (filter's FillPoly2b) through Omnexa's Save and
// keeps the pair's record (ModuleState::slots); a slot whose files could
// not all be written is reported, its files deleted and not offered to the
// comparison. In chain-shop mode a single memorisation is offered, on a
// larger BPhoto1, and it opens the comparison at once.
#pragma once

#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"
#include "drilledlens/photo_slots.h"
#include "drilledlens/plan_painter_win.h"

namespace rudevi {

class MemorisationController {
 public:
  MemorisationController(MainForm& form, Module& module, FittingController& fitting);
  MemorisationController(const MemorisationController&) = delete;
  MemorisationController& operator=(const MemorisationController&) = delete;

  // The form's showing: in chain-shop mode BPhoto1 becomes 121 x 121, the
  // other three slots and BVisu are hidden.
  void FormShow();

  // BPhoto1Click to BPhoto4Click (n = 1 to 4), under the hourglass.
  void BPhotoClick(int n);
  // The comparison form, shown modally; the module is left from there when
  // the comparison asks for it (leaveToHost).
  void BVisuClick();

 private:
  // Steps of the memorisation; true when the comparison is to open now.
  bool memorise(int n);
  MemoriseFailure save_files(const SlotFiles& files);

  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
  PlanPainter painter_;
};

}  // namespace rudevi
