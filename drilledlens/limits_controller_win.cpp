#include "drilledlens/limits_controller_win.h"

#include "drilledlens/module_texts.h"

namespace rudevi {

LimitsController::LimitsController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting) {}

void LimitsController::apply_language() {
  if (const auto captions = entry_captions(module_.state().call.languageIndex)) {
    form_.b_limites.set_caption(captions->limits);
    form_.b_afficher.set_caption(captions->showLimits);
  }
}

void LimitsController::FormShow() {
  if (!module_.state().call.chainShopMode) return;
  form_.on_shown = [this] { form_.b_limites.click(); };
}

}  // namespace rudevi
