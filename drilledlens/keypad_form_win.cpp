/*
 * Builds the Num keypad on a backed panel: a display strip with a title, the value and "mm", then
 * ten digit keys, a clear key, a decimal key and a confirm key. Each key passes its press to
 * KeypadEntry and then refreshes the display label. Confirming copies the parsed value into
 * KeypadValues and closes the form. When the text does not parse, a message box is shown and the
 * keypad stays open.
 */
#include "drilledlens/keypad_form_win.h"

#include "common/win/message_box.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/module_texts.h"

namespace rudevi {
namespace {

constexpr forms::Size kSize{250, 227};
constexpr COLORREF kPanelColour = RGB(115, 115, 185);
forms::FontOptions key_font() { return {"Tahoma", 21, true}; }

}  // namespace

void run_keypad(KeypadValues& values) {
  // If any control cannot be created, the keypad is not shown and values.value keeps its starting
  // value.
  KeypadForm keypad(values);
  if (keypad.create_controls()) keypad.show_modal();
}

bool KeypadForm::create_controls() {
  // Every creation below returns false at its first failure.
  if (!backing_.create(*this, "Num", kSize, kPanelColour)) return false;
  forms::Panel& panel1 = backing_.panel;

  forms::PanelOptions strip;
  strip.bounds = {5, 5, 241, 41};
  strip.name = "Panel2";
  strip.bevel = forms::Bevel::Lowered;
  if (!panel2_.create(panel1, strip)) return false;

  forms::LabelOptions title;
  title.bounds = {8, 11, 106, 20};
  title.name = "ZoneB";
  title.caption = values_.title;
  title.font = {"Tahoma", 16, true};
  if (!zone_b_.create(panel2_, title)) return false;

  forms::LabelOptions display;
  display.bounds = {116, 8, 89, 25};
  display.name = "Label1";
  display.font = {"Tahoma", 24, true};
  display.colour = GetSysColor(COLOR_MENU);
  display.alignment = forms::Alignment::Right;
  if (!label1_.create(panel2_, display)) return false;

  forms::LabelOptions unit;
  unit.bounds = {208, 17, 30, 18};
  unit.name = "mm";
  unit.caption = "mm";
  unit.font = {"Tahoma", 16, true};
  if (!mm_.create(panel2_, unit)) return false;

  // "1" to "9" in three rows of three, then "0" under the middle column.
  for (int i = 0; i < 10; ++i) {
    forms::ButtonOptions key;
    if (i < 9) {
      // For example, i = 4 ("5") lands at x = 5 + 80 = 85, y = 50 + 30 = 80. The "0" key sits at
      // 85, 140 and is 41 high instead of 31.
      key.bounds = {5 + 80 * (i % 3), 50 + 30 * (i / 3), 81, 31};
    } else {
      key.bounds = {85, 140, 81, 41};
    }
    const char digit = i < 9 ? static_cast<char>('1' + i) : '0';
    key.name = "Button" + std::to_string(i + 1);
    key.caption = std::string(1, digit);
    key.font = key_font();
    if (!digits_[static_cast<std::size_t>(i)].create(panel1, std::move(key))) return false;
    // Each lambda holds its own copy of the digit, so each key presses its own character.
    digits_[static_cast<std::size_t>(i)].on_click = [this, digit] {
      entry_.press_digit(digit);
      refresh_display();
    };
  }

  forms::ButtonOptions clear;
  clear.bounds = {6, 140, 80, 41};
  clear.name = "BEffacer";
  clear.glyph = make_glyph(Glyph::Clear, {40, 30});
  if (!b_effacer_.create(panel1, std::move(clear))) return false;

  forms::ButtonOptions decimal;
  decimal.bounds = {165, 140, 81, 41};
  decimal.name = "Button11";
  // The key shows a point, but press_decimal appends a comma. Parsing accepts either.
  decimal.caption = ".";
  decimal.font = key_font();
  if (!button11_.create(panel1, std::move(decimal))) return false;

  forms::ButtonOptions ok;
  ok.bounds = {165, 184, 81, 41};
  ok.name = "BValider";
  ok.glyph = make_glyph(Glyph::Confirm, {40, 30});
  if (!b_valider_.create(panel1, std::move(ok))) return false;

  b_effacer_.on_click = [this] {
    entry_.clear();
    refresh_display();
  };
  button11_.on_click = [this] {
    entry_.press_decimal();
    refresh_display();
  };
  b_valider_.on_click = [this] { validate(); };
  // This shows the starting value before any key is pressed.
  refresh_display();
  return true;
}

void KeypadForm::refresh_display() { label1_.set_caption(entry_.display()); }

void KeypadForm::validate() {
  const auto value = entry_.validate();
  if (!value) {
    // The keypad stays open with the display as it is; the clear key
    // starts a new try.
    win::message_box(std::string(kNotANumberPrefix) + "'" + entry_.display() + "'");
    return;
  }
  // The value is written back only after a successful parse; only then is the form closed.
  values_.value = *value;
  close();
}

}  // namespace rudevi
