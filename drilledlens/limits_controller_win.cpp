/*
 * Wires the limits panel's two buttons to the limits dialog and the overlay. It asks the fitting
 * controller to stretch, redraw and refit the pair once the shared ModuleState has been updated.
 */
#include "drilledlens/limits_controller_win.h"

#include "drilledlens/lens_fitting.h"
#include "drilledlens/module_texts.h"

namespace rudevi {

LimitsController::LimitsController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting) {
  form_.b_limites.on_click = [this] { BLimitesClick(); };
  form_.b_afficher.on_click = [this] { BAfficherClick(); };
}

void LimitsController::apply_language() {
  if (const auto captions = entry_captions(module_.state().call.languageIndex)) {
    form_.b_limites.set_caption(captions->limits);
    form_.b_afficher.set_caption(captions->showLimits);
  }
}

void LimitsController::FormShow() {
  if (!module_.state().call.chainShopMode) return;
  // The click is deferred to on_shown so the dialog opens over a form that is already on screen.
  form_.on_shown = [this] { form_.b_limites.click(); };
}

void LimitsController::BLimitesClick() {
  std::unique_ptr<LimitsDialog> dialog = make_dialog_ ? make_dialog_(module_) : nullptr;
  if (!dialog) return;
  win::Bitmap verresd, verresg;
  dialog->run(fitting_.composite_picture(), fitting_.clean_face(), verresd, verresg);
  // The dialog goes before the module state is read, and the lens pictures it handed back are
  // already copies.
  dialog.reset();
  // A dialog without lens pictures leaves the form's as they were.
  if (verresd) form_.verresd.set_picture(std::move(verresd));
  if (verresg) form_.verresg.set_picture(std::move(verresg));

  ModuleState& state = module_.state();
  // Called whatever the dialog did, so the record is bounded and its marks ordered even when the
  // user placed nothing.
  const bool refit = limits_dialog_closed(state.technicalLimits, state.fitting);
  form_.b_afficher.set_enabled(true);
  // With the overlay off there is nothing of the limits to draw, so no stretch or redraw follows.
  if (!state.fitting.limitsOverlayOn) return;
  // The lens that is fitted, whatever page the catalogue shows now; the
  // new limits are drawn either way.
  if (refit) fitting_.refit_current_lens();
  fitting_.StretchLenses();
  fitting_.RedrawPhoto(true);
}

void LimitsController::BAfficherClick() {
  if (const auto caption = toggle_overlay(module_.state().fitting, module_.state().call.languageIndex)) {
    form_.b_afficher.set_caption(*caption);
  }
  fitting_.RedrawPhoto(true);
}

}  // namespace rudevi
