// The lens search: BSelect (the selection form, whose search marks the
// matching thumbnails in the catalogue) and BPrecision. Its state will be
// the search's hit list, a group of its own in ModuleState.
//
// Built so far: BSelect's caption by language. Empty places, bound here as
// they come: BSelectClick and BPrecisionMouseDown.
#pragma once

#include "drilledlens/catalogue_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class SearchController {
 public:
  SearchController(MainForm& form, Module& module, CatalogueController& catalogue);
  SearchController(const SearchController&) = delete;
  SearchController& operator=(const SearchController&) = delete;

  // BSelect's caption in the call's language; kept as laid out for an
  // index outside 0 to 4.
  void apply_language();

 private:
  MainForm& form_;
  Module& module_;
  CatalogueController& catalogue_;
};

}  // namespace rudevi
