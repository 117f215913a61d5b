#include "drilledlens/catalogue_controller_win.h"

#include "drilledlens/catalogue.h"

namespace rudevi {

CatalogueController::CatalogueController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting), state_(module.state().catalogue) {}

void CatalogueController::open_catalogue() {
  const ModuleState& state = module_.state();
  file_.emplace(catalogue_path(state.call.chainShopMode));
  start_brand_browsing(*file_, state, state_);
}

void CatalogueController::ShowBrandCaptions() {
  form_.b_zuveva.set_enabled(false);
  for (std::size_t i = 0; i < form_.speed_buttons.size(); ++i) {
    const int tag = static_cast<int>(i) + 1 + state_.brandOffset;
    form_.speed_buttons[i].set_glyph(win::Bitmap());
    form_.speed_buttons[i].set_caption(brand_caption(state_, tag));
  }
}

void CatalogueController::ShowLensPage(int) {
  // The thumbnail pages come with the browser's clicks.
}

}  // namespace rudevi
