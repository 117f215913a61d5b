// The technical limits: the limits panel (PLim) with BLimites (the limits
// dialog, after the lens is fitted again) and BAfficher (the limits
// overlay on the photo, on and off). In chain-shop mode the limits dialog
// opens as soon as the form is on screen. Its state will be the technical
// limits record, a group of its own in ModuleState.
//
// Built so far: the captions by language and the chain-shop opening.
// Empty places, bound here as they come: BLimitesClick and BAfficherClick.
#pragma once

#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class LimitsController {
 public:
  LimitsController(MainForm& form, Module& module, FittingController& fitting);
  LimitsController(const LimitsController&) = delete;
  LimitsController& operator=(const LimitsController&) = delete;

  // BLimites' and BAfficher's captions in the call's language; kept as
  // laid out for an index outside 0 to 4.
  void apply_language();
  // The form's showing: in chain-shop mode BLimites is clicked once the
  // form is on screen.
  void FormShow();

 private:
  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
};

}  // namespace rudevi
