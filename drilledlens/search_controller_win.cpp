#include "drilledlens/search_controller_win.h"

#include "drilledlens/module_texts.h"

namespace rudevi {

SearchController::SearchController(MainForm& form, Module& module, CatalogueController& catalogue)
    : form_(form), module_(module), catalogue_(catalogue) {}

void SearchController::apply_language() {
  if (const auto captions = entry_captions(module_.state().call.languageIndex)) {
    form_.b_select.set_caption(captions->select);
  }
}

}  // namespace rudevi
