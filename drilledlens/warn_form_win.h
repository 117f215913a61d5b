// The warning before the technique and decoration hand-overs (Warn): two
// lines in French and two buttons, cancel (BitBtn1, also Escape) and
// continue (BitBtn2). Made, shown modally and deleted for each hand-over;
// the answer is the comparison's WarnAnswer.
#pragma once

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/label.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/compare_state.h"

namespace rudevi {

// Shows the warning and leaves its answer in WarnAnswer: 1 only when the
// optician chose to continue, 0 however else it was closed.
void run_warning(ComparisonState& state);

class WarnForm : public forms::Form {
 public:
  explicit WarnForm(ComparisonState& state) : state_(state) {}
  bool create_controls();

 private:
  void answer(bool proceed);

  ComparisonState& state_;
  BackedForm backing_;
  forms::Label label1_;
  forms::Label label2_;
  forms::Button bit_btn1_;
  forms::Button bit_btn2_;
};

}  // namespace rudevi
