// A panel: a raised, lowered or flat area of its own colour that holds
// other controls, with its caption centred.
#pragma once

#include <optional>

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

enum class Bevel { None, Raised, Lowered };

struct PanelOptions : ControlOptions {
  Bevel bevel = Bevel::Raised;
  std::optional<COLORREF> colour;  // the parent's background when empty
  FontOptions font;
};

class Panel : public Window {
 public:
  bool create(Window& parent, const PanelOptions& options);
  COLORREF background() const override;
  void set_colour(COLORREF colour);

 protected:
  void paint(const PaintEvent& e) override;
  bool captures_mouse() const override { return false; }

 private:
  Bevel bevel_ = Bevel::Raised;
  std::optional<COLORREF> colour_;
  win::Font font_;
};

}  // namespace forms
