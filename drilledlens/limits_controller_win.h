// The technical limits: the limits panel (PLim) with BLimites (the limits
// dialog; what it placed is then bounded, drawn and the fitted lens fitted
// again) and BAfficher (the limits overlay on the photo, on and off). In
// chain-shop mode the limits dialog opens as soon as the form is on
// screen. Its state is the technical limits record
// (ModuleState::technicalLimits) and the overlay's flag.
#pragma once

#include <functional>
#include <memory>

#include "drilledlens/dialog_seams_win.h"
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

  // The limits dialog over the current picture and the clean face; its
  // lens pictures come back into Verresd and Verresg; the record is
  // bounded, BAfficher enabled, and with the overlay on the fitted lens is
  // fitted again and the photo drawn. Nothing when no dialog can be made.
  void BLimitesClick();
  // The overlay on or off, its caption in the call's language, the photo
  // drawn again.
  void BAfficherClick();

  // How BLimitesClick makes its dialog: make_limits_dialog, unless a test
  // puts a recording stand-in in its place.
  using DialogMaker = std::function<std::unique_ptr<LimitsDialog>(Module&)>;
  void set_dialog_maker(DialogMaker maker) { make_dialog_ = std::move(maker); }

 private:
  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
  DialogMaker make_dialog_ = make_limits_dialog;
};

}  // namespace rudevi
