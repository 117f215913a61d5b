// A check box (the system's auto check box); its window text is its
// caption. on_click follows each change made by the user.
#pragma once

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

struct CheckBoxOptions : ControlOptions {
  FontOptions font;
  bool checked = false;
};

class CheckBox : public Window {
 public:
  bool create(Window& parent, const CheckBoxOptions& options);
  bool checked() const;
  void set_checked(bool on);

 protected:
  bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  win::Font font_;
};

}  // namespace forms
