// The keys every form gets from the layer's loop: Tab and Shift+Tab over
// the controls of a control-parent form, Enter to the default button,
// Escape to the cancel button, and the form's key preview before them all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/forms/win/button.h"
#include "common/forms/win/check_box.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/form.h"
#include "common/forms/win/group_box.h"
#include "common/forms/win/label.h"
#include "common/forms/win/panel.h"
#include "tests/forms/form_loop.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;

// In creation order: an edit, a hidden button, a group box holding a check
// box and a disabled button, a hidden panel holding a button, a label, the
// default button OK and the cancel button.
class KeysForm : public forms::Form {
 public:
  forms::Edit edit;
  forms::Button hidden;
  forms::GroupBox group;
  forms::CheckBox check;
  forms::Button disabled;
  forms::Panel hidden_panel;
  forms::Button in_hidden_panel;
  forms::Label label;
  forms::Button ok;
  forms::Button cancel;

  // control_parent decides whether the loop moves Tab between controls or leaves it to the focused
  // control. with_default_and_cancel false leaves OK not default and Annuler not cancel. Every
  // create is attempted even after one fails, and the result is false if any failed.
  bool build(bool control_parent, bool with_default_and_cancel = true) {
    forms::FormOptions o;
    o.name = "KeysForm";
    o.bounds = {0, 0, 400, 300};
    o.control_parent = control_parent;
    // Without the form window, no control is created.
    if (!create(o)) return false;
    bool all = true;
    all &= make(edit, *this, "Edit1", {10, 10, 100, 24});
    forms::ButtonOptions h;
    h.bounds = {120, 10, 60, 24};
    h.name = "BHidden";
    h.visible = false;
    all &= hidden.create(*this, std::move(h));
    forms::GroupBoxOptions g;
    g.bounds = {10, 50, 200, 80};
    g.name = "GroupBox1";
    all &= group.create(*this, g);
    forms::CheckBoxOptions c;
    c.bounds = {10, 20, 100, 20};
    c.name = "CheckBox1";
    c.caption = "Check";
    // The check box and the disabled button are children of the group box, not of the form.
    all &= check.create(group, c);
    forms::ButtonOptions d;
    d.bounds = {110, 20, 60, 24};
    d.name = "BDisabled";
    d.enabled = false;
    all &= disabled.create(group, std::move(d));
    forms::PanelOptions p;
    p.bounds = {220, 50, 100, 80};
    p.name = "PHidden";
    p.visible = false;
    all &= hidden_panel.create(*this, p);
    forms::ButtonOptions in;
    in.bounds = {10, 10, 60, 24};
    in.name = "BInHiddenPanel";
    // Its panel is hidden, so Tab never reaches this button.
    all &= in_hidden_panel.create(hidden_panel, std::move(in));
    forms::LabelOptions l;
    l.bounds = {10, 140, 100, 20};
    l.name = "Label1";
    l.caption = "Label";
    all &= label.create(*this, l);
    forms::ButtonOptions k;
    k.bounds = {10, 200, 80, 30};
    k.name = "BOk";
    k.caption = "OK";
    // modal_result is what show_modal returns when the button is clicked: 1 for OK and 2 for
    // Annuler.
    k.modal_result = 1;
    k.is_default = with_default_and_cancel;
    all &= ok.create(*this, std::move(k));
    forms::ButtonOptions x;
    x.bounds = {100, 200, 80, 30};
    x.name = "BAnnuler";
    x.caption = "Annuler";
    x.modal_result = 2;
    x.cancel = with_default_and_cancel;
    all &= cancel.create(*this, std::move(x));
    return all;
  }

 private:
  static bool make(forms::Edit& e, forms::Window& parent, const char* name, forms::Rect bounds) {
    forms::EditOptions o;
    o.bounds = bounds;
    o.name = name;
    return e.create(parent, o);
  }
};

std::string focused_name() { return harness::control_name(GetFocus()); }

// Presses Tab on the focused window (the form when none has the focus) and
// runs the loop until the focus has moved; the name of the new one.
std::string tab_from(HWND form) {
  // Keeps the old focus so the loop can wait for a change. If nothing moves within 2 s, the old
  // name is returned and the test's comparison shows it.
  HWND before = GetFocus();
  harness::press_key(before ? before : form, VK_TAB);
  probe::loop_until([&] { return GetFocus() != before; }, 2s);
  return focused_name();
}

class Keys : public ::testing::Test {
 protected:
  KeysForm form;
};

// Tab skips BHidden, BDisabled, the button in PHidden, the group box and the label. The fifth Tab
// wraps back to Edit1.
TEST_F(Keys, TabGoesOverTheVisibleEnabledControlsInTheirOrderAndRoundAgain) {
  ASSERT_TRUE(form.build(true));
  form.show();
  std::vector<std::string> reached;
  for (int i = 0; i < 5; ++i) reached.push_back(tab_from(form.handle()));
  EXPECT_EQ(reached, (std::vector<std::string>{"Edit1", "CheckBox1", "BOk", "BAnnuler", "Edit1"}));
}

TEST_F(Keys, ShiftTabGoesBack) {
  ASSERT_TRUE(form.build(true));
  form.show();
  form.edit.set_focus();
  // Posted key messages do not set Shift in the state that GetKeyState reads, so the guard holds
  // it down. Going back from Edit1 wraps to BAnnuler first.
  probe::HeldKeys shift{VK_SHIFT};
  std::vector<std::string> reached;
  for (int i = 0; i < 4; ++i) reached.push_back(tab_from(form.handle()));
  EXPECT_EQ(reached, (std::vector<std::string>{"BAnnuler", "BOk", "CheckBox1", "Edit1"}));
}

TEST_F(Keys, AControlThatBecomesHiddenOrDisabledIsSkipped) {
  ASSERT_TRUE(form.build(true));
  form.show();
  form.edit.set_focus();
  // Once the check box is disabled, Tab from Edit1 lands on BOk. Once BHidden is shown, its
  // creation-order place right after Edit1 makes it next.
  form.check.set_enabled(false);
  EXPECT_EQ(tab_from(form.handle()), "BOk");
  form.hidden.set_visible(true);
  form.edit.set_focus();
  EXPECT_EQ(tab_from(form.handle()), "BHidden");
}

// Without control_parent, Tab reaches the edit's on_key_down and the focus stays in Edit1.
TEST_F(Keys, AFormThatIsNoControlParentLeavesTabToTheControl) {
  ASSERT_TRUE(form.build(false));
  form.show();
  form.edit.set_focus();
  std::vector<UINT> seen;
  form.edit.on_key_down = [&](const forms::KeyEvent& e) { seen.push_back(e.key); };
  harness::press_key(form.edit.handle(), VK_TAB);
  EXPECT_TRUE(probe::loop_until([&] { return !seen.empty(); }, 2s));
  EXPECT_EQ(focused_name(), "Edit1");
  EXPECT_EQ(seen, std::vector<UINT>{VK_TAB});
}

TEST_F(Keys, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  struct Row {
    const char* name;
    UINT key;
    int result;
  };
  const Row rows[] = {{"Enter in the edit", VK_RETURN, 1}, {"Escape in the edit", VK_ESCAPE, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row uses a form of its own for its modal show.
    KeysForm keys;
    ASSERT_TRUE(keys.build(true));
    int ok_clicks = 0, cancel_clicks = 0;
    keys.ok.on_click = [&] { ++ok_clicks; };
    keys.cancel.on_click = [&] { ++cancel_clicks; };
    // The key is sent from on_shown, so it arrives while the modal loop runs and goes through its
    // key handling. show_modal returns the clicked button's modal_result, 1 or 2.
    keys.on_shown = [&] {
      keys.edit.set_focus();
      harness::press_key(keys.edit.handle(), r.key);
    };
    EXPECT_EQ(keys.show_modal(), r.result);
    EXPECT_EQ(ok_clicks, r.result == 1 ? 1 : 0);
    EXPECT_EQ(cancel_clicks, r.result == 2 ? 1 : 0);
  }
}

// Enter on a focused button clicks that button, not the default OK, so the result is 2.
TEST_F(Keys, EnterOnAFocusedButtonClicksThatButton) {
  ASSERT_TRUE(form.build(true));
  form.on_shown = [&] {
    form.cancel.set_focus();
    harness::press_key(form.cancel.handle(), VK_RETURN);
  };
  EXPECT_EQ(form.show_modal(), 2);
}

// With the default button disabled, Enter goes on to the edit. Waiting for the edit to see it
// makes sure the key was handled before clicks is checked.
TEST_F(Keys, AnUnavailableDefaultButtonIsNotClicked) {
  ASSERT_TRUE(form.build(true));
  form.show();
  form.ok.set_enabled(false);
  form.edit.set_focus();
  int clicks = 0;
  form.ok.on_click = [&] { ++clicks; };
  std::vector<UINT> seen;
  form.edit.on_key_down = [&](const forms::KeyEvent& e) { seen.push_back(e.key); };
  harness::press_key(form.edit.handle(), VK_RETURN);
  EXPECT_TRUE(probe::loop_until([&] { return !seen.empty(); }, 2s)) << "the key did not reach the edit";
  EXPECT_EQ(clicks, 0);
}

// Without a cancel button, Escape reaches the check box and the form stays open.
TEST_F(Keys, WithoutACancelButtonEscapeReachesTheControl) {
  ASSERT_TRUE(form.build(true, false));
  form.show();
  form.check.set_focus();
  std::vector<UINT> seen;
  form.check.on_key_down = [&](const forms::KeyEvent& e) { seen.push_back(e.key); };
  harness::press_key(form.check.handle(), VK_ESCAPE);
  EXPECT_TRUE(probe::loop_until([&] { return !seen.empty(); }, 2s));
  EXPECT_TRUE(IsWindowVisible(form.handle()));
}

// The preview sees all three keys with the edit as source. It keeps 'K' and Escape, so the edit
// sees only 'L', whose code is logged by std::to_string as "76". Because Escape is kept, the
// cancel button is never clicked and the form stays visible.
TEST_F(Keys, TheKeyPreviewSeesEveryKeyFirstAndCanKeepIt) {
  ASSERT_TRUE(form.build(true));
  form.show();
  form.edit.set_focus();
  std::vector<std::string> order;
  auto preview = form.on_key_preview.add([&](forms::KeyEvent& e) {
    order.push_back("preview " + harness::control_name(e.source ? e.source->handle() : nullptr));
    // Escape and 'K' are kept from the form's controls and its cancel button.
    e.handled = e.key == VK_ESCAPE || e.key == 'K';
  });
  form.edit.on_key_down = [&](const forms::KeyEvent& e) { order.push_back("edit " + std::to_string(e.key)); };
  int cancels = 0;
  form.cancel.on_click = [&] { ++cancels; };
  harness::press_key(form.edit.handle(), 'K');
  harness::press_key(form.edit.handle(), VK_ESCAPE);
  harness::press_key(form.edit.handle(), 'L');
  EXPECT_TRUE(probe::loop_until([&] { return order.size() == 4; }, 2s));
  EXPECT_EQ(order, (std::vector<std::string>{"preview Edit1", "preview Edit1", "preview Edit1",
                                             "edit " + std::to_string('L')}));
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(IsWindowVisible(form.handle()));
}

}  // namespace
