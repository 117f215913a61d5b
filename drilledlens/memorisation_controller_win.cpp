#include "drilledlens/memorisation_controller_win.h"

namespace rudevi {

MemorisationController::MemorisationController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting) {}

void MemorisationController::FormShow() {
  if (!module_.state().call.chainShopMode) return;
  form_.photo_buttons[0].set_bounds({640, 264, 121, 121});
  for (std::size_t i = 1; i < form_.photo_buttons.size(); ++i) form_.photo_buttons[i].set_visible(false);
  form_.b_visu.set_visible(false);
}

}  // namespace rudevi
