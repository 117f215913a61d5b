/*
 * Builds and runs the modal warning form: a backed form with two fitted French lines and two glyph
 * buttons, each click passing its choice to warning_answered before closing. run_warning first
 * calls warning_opening so that an earlier answer cannot count, then shows the form only when
 * every control was created.
 */
#include "drilledlens/warn_form_win.h"

#include "drilledlens/module_pictures_win.h"

namespace rudevi {
namespace {

constexpr forms::Size kSize{615, 258};
constexpr forms::Size kButton{97, 65};
constexpr COLORREF kFormColour = RGB(128, 128, 191);
// The part of the common background that the warning shows.
constexpr forms::Point kBackgroundAt{-185, -342};

forms::LabelOptions line(const char* name, forms::Rect bounds, const char* text) {
  forms::LabelOptions o;
  o.bounds = bounds;
  o.name = name;
  o.caption = text;
  // The font is fitted to the label's width less 4 pixels, for example 538 for Label1's width of
  // 542.
  o.font = forms::fitted_font(text, {"Arial", 21, true}, bounds.width - 4);
  o.colour = GetSysColor(COLOR_MENU);
  return o;
}

}  // namespace

void run_warning(ComparisonState& state) {
  // No earlier answer may count for this one.
  warning_opening(state);
  WarnForm warning(state);
  if (warning.create_controls()) warning.show_modal();
}

bool WarnForm::create_controls() {
  if (!backing_.create(*this, "Warn", kSize, kFormColour)) return false;
  // The background is sized to the whole screen and shifted by (-185, -342), so the matching part
  // of it lies behind this form.
  backing_.background.set_bounds({kBackgroundAt.x, kBackgroundAt.y, kScreenSize.width, kScreenSize.height});
  forms::Panel& panel1 = backing_.panel;

  if (!label1_.create(panel1, line("Label1", {8, 32, 542, 24}, kWarnLine1))) return false;
  if (!label2_.create(panel1, line("Label2", {8, 80, 600, 24}, kWarnLine2))) return false;

  // Each glyph is 73x49: the 97x65 button less 24 and 16.
  const forms::Size glyph{kButton.width - 24, kButton.height - 16};
  forms::ButtonOptions cancel;
  cancel.bounds = {80, 144, kButton.width, kButton.height};
  cancel.name = "BitBtn1";
  cancel.glyph = make_glyph(Glyph::Quit, glyph);
  cancel.cancel = true;  // Escape
  if (!bit_btn1_.create(panel1, std::move(cancel))) return false;

  forms::ButtonOptions proceed;
  proceed.bounds = {416, 144, kButton.width, kButton.height};
  proceed.name = "BitBtn2";
  proceed.glyph = make_glyph(Glyph::Confirm, glyph);
  if (!bit_btn2_.create(panel1, std::move(proceed))) return false;

  bit_btn1_.on_click = [this] { answer(false); };
  bit_btn2_.on_click = [this] { answer(true); };
  return true;
}

void WarnForm::answer(bool proceed) {
  warning_answered(state_, proceed);
  close();
}

}  // namespace rudevi
