// A push button with an optional glyph bitmap beside its caption (the VCL's
// BitBtn). A click is a press and a release over the button with the left
// button, or Space or Enter while it has the focus. A modal result closes
// the form that holds it with that result. The form's default button is
// clicked by Enter wherever the focus is (but on another button), its
// cancel button by Escape.
#pragma once

#include "common/forms/win/glyph_button.h"

namespace forms {

struct ButtonOptions : GlyphButtonOptions {
  int modal_result = 0;
  bool is_default = false;  // Enter clicks it
  bool cancel = false;      // Escape clicks it
};

class Button : public GlyphButton {
 public:
  // Takes the options' glyph.
  bool create(Window& parent, ButtonOptions options);
  // Acts as a click by the user.
  void click();

  bool wants_key(UINT key) const override { return key == VK_RETURN || key == VK_SPACE; }

 protected:
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  // A left press also takes the focus.
  void mouse_pressed(const MouseEvent& e) override;
  void clicked() override { click(); }

 private:
  int modal_result_ = 0;
};

}  // namespace forms
