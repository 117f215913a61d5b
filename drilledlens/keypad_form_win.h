// The keypad (Num): one value in millimetres typed with the mouse. The
// caller sets the title and the starting value in KeypadValues, runs the
// keypad, and reads the validated value back from them.
#pragma once

#include <array>

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/label.h"
#include "common/forms/win/panel.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/keypad_entry.h"
#include "drilledlens/module_state.h"

namespace rudevi {

// Creates the keypad, shows it modally and deletes it.
void run_keypad(KeypadValues& values);

class KeypadForm : public forms::Form {
 public:
  explicit KeypadForm(KeypadValues& values) : values_(values), entry_(values.value) {}
  bool create_controls();

 private:
  void refresh_display();
  void validate();

  KeypadValues& values_;
  KeypadEntry entry_;
  BackedForm backing_;
  forms::Panel panel2_;
  forms::Label zone_b_;
  forms::Label label1_;
  forms::Label mm_;
  std::array<forms::Button, 10> digits_;  // Button1 to Button10: "1" to "9", "0"
  forms::Button b_effacer_;
  forms::Button button11_;
  forms::Button b_valider_;
};

}  // namespace rudevi
