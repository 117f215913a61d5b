/*
 * Builds and shows the modal quit confirmation. ExitForm holds the two button glyphs between
 * load_glyphs and release. Each call to ask builds a fresh ExitWindow: a backed panel, a centred
 * message label and the stay and leave buttons. It then runs the window modally and copies its
 * answer into state_.exit.quitConfirmed. A button click records 1 (leave) or 0 (stay) and closes
 * the window; any other way of closing keeps the default 0.
 */
#include "drilledlens/exit_form_win.h"

#include "common/forms/win/button.h"
#include "common/forms/win/canvas.h"
#include "common/forms/win/font.h"
#include "common/forms/win/form.h"
#include "common/forms/win/label.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/module_texts.h"

namespace rudevi {
namespace {

constexpr forms::Size kSize{581, 91};
constexpr forms::Size kButton{81, 41};
constexpr COLORREF kPanelColour = RGB(111, 111, 183);

// The largest height up to 19 pixels at which the message fits the label's
// width on one line: the longest of the five messages is wider than the
// label in most faces.
int message_font_height(std::string_view message, const std::string& face, int width) {
  win::ScreenDc screen;
  // Heights 19 down to 11 are tried in turn, each font selected into a screen DC and the message
  // measured, so the first height that fits is the largest.
  for (int height = 19; height > 10; --height) {
    win::Font font = forms::make_font({face, height, true});
    win::SelectGuard select(screen.get(), font.get());
    SIZE extent{};
    GetTextExtentPoint32A(screen.get(), message.data(), static_cast<int>(message.size()), &extent);
    if (extent.cx <= width) return height;
  }
  // No tried height fitted: the smallest one tried is used, and the message may then overflow the
  // label.
  return 11;
}

class ExitWindow : public forms::Form {
 public:
  // Controls are made in order (backing, label, stay, leave), and the first failure returns false
  // with the rest left unmade.
  bool create_controls(HBITMAP leave_glyph, HBITMAP stay_glyph, std::string_view message) {
    if (!backing_.create(*this, "Exit", kSize, kPanelColour)) return false;
    forms::Panel& panel1 = backing_.panel;

    forms::LabelOptions text;
    text.bounds = {10, 5, 561, 25};
    text.name = "Label1";
    text.caption = std::string(message);
    // The measured width is the label's 561 less 4, so the text is fitted into 557 pixels.
    text.font = {"Tahoma", message_font_height(message, "Tahoma", text.bounds.width - 4), true};
    text.colour = GetSysColor(COLOR_MENU);
    text.alignment = forms::Alignment::Center;
    if (!label1_.create(panel1, text)) return false;

    forms::ButtonOptions stay;
    stay.bounds = {191, 40, kButton.width, kButton.height};
    stay.name = "BitBtn2";
    // The button is given a picture made from the borrowed glyph by copy_picture, and ExitForm's
    // own bitmap stays in place for later calls to ask.
    stay.glyph = forms::copy_picture(stay_glyph);
    // Escape stays, wherever the focus is.
    stay.cancel = true;
    if (!bit_btn2_.create(panel1, std::move(stay))) return false;

    forms::ButtonOptions leave;
    leave.bounds = {294, 40, kButton.width, kButton.height};
    leave.name = "BitBtn1";
    leave.glyph = forms::copy_picture(leave_glyph);
    if (!bit_btn1_.create(panel1, std::move(leave))) return false;

    // Leave answers 1 and stay answers 0.
    bit_btn1_.on_click = [this] { answer(1); };
    bit_btn2_.on_click = [this] { answer(0); };
    return true;
  }

  int answered() const { return answer_; }

 private:
  // The answer is stored before close, so it is already set when show_modal returns in ask.
  void answer(int leave) {
    answer_ = leave;
    close();
  }

  int answer_ = 0;
  BackedForm backing_;
  forms::Label label1_;
  forms::Button bit_btn2_;
  forms::Button bit_btn1_;
};

}  // namespace

void ExitForm::load_glyphs() {
  // Each glyph is asked for at 81 - 16 = 65 by 41 - 10 = 31 pixels, smaller than the 81 x 41
  // button it sits on.
  leave_glyph_ = load_glyph("..\\IMAGES\\OKK.bmp", Glyph::Confirm, {kButton.width - 16, kButton.height - 10});
  stay_glyph_ = load_glyph("..\\IMAGES\\precede5.bmp", Glyph::Back, {kButton.width - 16, kButton.height - 10});
}

void ExitForm::release() {
  leave_glyph_.reset();
  stay_glyph_.reset();
}

int ExitForm::ask() {
  ExitWindow window;
  // Closed without an answer (Alt+F4, Escape), the optician stays.
  state_.exit.quitConfirmed = 0;
  // If any control cannot be made, no window is shown and ask returns the 0 set above.
  if (window.create_controls(leave_glyph_.get(), stay_glyph_.get(), quit_message(state_.call.languageIndex))) {
    window.show_modal();
    state_.exit.quitConfirmed = window.answered();
  }
  return state_.exit.quitConfirmed;
}

}  // namespace rudevi
