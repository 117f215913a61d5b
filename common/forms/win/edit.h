// A one-line edit box (the system's EDIT control); its window text is its
// text. on_change follows every change, typed or set.
#pragma once

#include <string>

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

struct EditOptions : ControlOptions {
  FontOptions font;
  bool read_only = false;
  bool digits_only = false;
  int max_length = 0;  // 0: no limit
};

class Edit : public Window {
 public:
  bool create(Window& parent, const EditOptions& options);
  std::string text() const { return caption(); }
  void set_text(const std::string& text) { set_caption(text); }

  Event<ChangeEvent> on_change;

 protected:
  bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  win::Font font_;
};

}  // namespace forms
