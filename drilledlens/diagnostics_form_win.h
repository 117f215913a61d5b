// The diagnostics panel (Visu): the catalogue's page arithmetic and the
// lens pair's size, kept current while the module runs. It covers the
// screen, always on top, when the main form's hidden button "V" shows it;
// its button "Q" hides it again.
#pragma once

#include <array>
#include <string_view>

#include "common/forms/win/button.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/form.h"
#include "common/forms/win/label.h"
#include "common/forms/win/panel.h"
#include "drilledlens/diagnostics.h"

namespace rudevi {

class DiagnosticsForm : public forms::Form {
 public:
  // The window and its controls, hidden.
  bool create_controls();
  // Shown without waiting, above every other window.
  void open();
  void destroy() { destroy_window(); }

  void fill(const DiagnosticsTexts& texts);
  // Label5: the name of the fitted lens.
  void set_lens_name(std::string_view name);

 private:
  forms::Panel panel1_;
  std::array<forms::Label, 4> page_labels_;  // Label1 to Label4
  std::array<forms::Edit, 7> edits_;         // Edit1 to Edit7
  forms::Label label5_;
  forms::Button button1_;
  forms::Label label7_, label6_, label8_;
};

}  // namespace rudevi
