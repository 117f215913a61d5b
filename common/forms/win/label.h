// A label: text painted on the parent's background (or its own colour),
// optionally wrapped on word boundaries; a line feed starts a new line. Its
// window text is its text. A one-line label can shrink its font until the
// text fits its width, so that no face of the system cuts it off.
#pragma once

#include <optional>

#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

enum class Alignment { Left, Center, Right };

struct LabelOptions : ControlOptions {
  FontOptions font;
  COLORREF text_colour = RGB(0, 0, 0);
  std::optional<COLORREF> colour;  // the parent's background when empty
  bool word_wrap = false;
  Alignment alignment = Alignment::Left;
  // One line: a text wider than the label is painted smaller, down to
  // kMinFitHeight pixels, rather than cut off.
  bool shrink_to_fit = false;
};

class Label : public Window {
 public:
  bool create(Window& parent, const LabelOptions& options);
  COLORREF background() const override;
  void set_text_colour(COLORREF colour);
  // The size its text takes in its font, one line per line feed: what an
  // auto-sized label would be.
  Size text_size() const;

 protected:
  void paint(const PaintEvent& e) override;
  bool captures_mouse() const override { return false; }

 private:
  win::Font font_;
  FontOptions font_options_;
  bool shrink_to_fit_ = false;
  COLORREF text_colour_ = RGB(0, 0, 0);
  std::optional<COLORREF> colour_;
  UINT format_ = 0;
};

}  // namespace forms
