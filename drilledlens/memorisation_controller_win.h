// The memorised simulations: the four photo slot buttons (BPhoto1 to
// BPhoto4, offered by the adjustment mode once a lens is fitted) and the
// comparison button (BVisu). In chain-shop mode a single memorisation is
// offered, on a larger BPhoto1. Its state will be the four photo slot
// records, a group of their own in ModuleState.
//
// Built so far: the chain-shop layout. Empty places, bound here as they
// come: BPhoto1Click to BPhoto4Click (the composite photo and its mask
// saved into the slot) and BVisuClick (the comparison form, and leaving
// the module from there).
#pragma once

#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class MemorisationController {
 public:
  MemorisationController(MainForm& form, Module& module, FittingController& fitting);
  MemorisationController(const MemorisationController&) = delete;
  MemorisationController& operator=(const MemorisationController&) = delete;

  // The form's showing: in chain-shop mode BPhoto1 becomes 121 x 121, the
  // other three slots and BVisu are hidden.
  void FormShow();

 private:
  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
};

}  // namespace rudevi
