/*
 * Makes the comparison form and runs its FormCreate before handing it out.
 */
#include "drilledlens/compare_form_win.h"
#include "drilledlens/dialog_seams_win.h"

namespace rudevi {

std::unique_ptr<ComparisonForm> make_comparison_form(Module& module) {
  auto form = std::make_unique<CompareForm>(module);
  form->FormCreate();
  return form;
}

}  // namespace rudevi
