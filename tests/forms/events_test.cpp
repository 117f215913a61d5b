// Events shared by several listeners on the probe form's controls: each
// listener runs, one that handles the event stops the rest and, where the
// event says so, the control's own handling; the form's mouse preview sees
// the controls' messages first.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/forms/form_loop.h"
#include "tests/forms/probe_form.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;

// Builds, shows and pumps the form for 30 ms before each test, so input sent by the test finds the
// controls on screen.
class Events : public ::testing::Test {
 protected:
  probe::ProbeForm form;

  void SetUp() override {
    ASSERT_TRUE(form.build());
    form.show();
    harness::pump_for(30ms);
  }
};

// The assigned listener is set before the added ones, so it runs first; the added ones follow in
// the order they were added. Each listener reads a different coordinate of the click at 40,50.
TEST_F(Events, EveryListenerOfAControlHearsTheMouseInTurn) {
  std::vector<std::string> heard;
  form.photo.on_mouse_down = [&](const forms::MouseEvent& e) { heard.push_back("form " + std::to_string(e.at.x)); };
  auto drag = form.photo.on_mouse_down.add(
      [&](const forms::MouseEvent& e) { heard.push_back("drag " + std::to_string(e.at.y)); });
  auto preview = form.photo.on_mouse_down.add([&] { heard.push_back("preview"); });
  harness::click_at(form.photo.handle(), 40, 50);
  EXPECT_EVENTUALLY(heard.size() == 3, 2s);
  EXPECT_EQ(heard, (std::vector<std::string>{"form 40", "drag 50", "preview"}));

  // A helper going away takes only its own listener.
  drag.disconnect();
  heard.clear();
  harness::click_at(form.photo.handle(), 41, 51);
  EXPECT_EVENTUALLY(heard.size() == 2, 2s);
  EXPECT_EQ(heard, (std::vector<std::string>{"form 41", "preview"}));
}

// handled is set only while x < 100. The move to 10,10 stops b, and the move to 200,10 lets it
// run, so first ends at 2 and second at 1.
TEST_F(Events, AListenerThatHandlesAMoveStopsTheOthers) {
  int first = 0, second = 0;
  auto a = form.photo.on_mouse_move.add([&](forms::MouseEvent& e) {
    ++first;
    e.handled = e.at.x < 100;
  });
  auto b = form.photo.on_mouse_move.add([&] { ++second; });
  harness::move_to(form.photo.handle(), 10, 10);
  harness::move_to(form.photo.handle(), 200, 10);
  EXPECT_EVENTUALLY(first == 2, 2s);
  EXPECT_EQ(second, 1);
}

TEST_F(Events, AHandledKeyIsKeptFromTheButton) {
  int clicks = 0;
  form.cancel.on_click = [&] { ++clicks; };
  // Marking Space as handled in on_key_down keeps the button's own Space handling from clicking
  // it. The 100 ms pump gives the key time to arrive before the absence of a click is checked.
  auto keep_space = form.cancel.on_key_down.add([](forms::KeyEvent& e) { e.handled = e.key == VK_SPACE; });
  form.cancel.set_focus();
  harness::press_key(form.cancel.handle(), VK_SPACE);
  harness::pump_for(100ms);
  EXPECT_EQ(clicks, 0);
  // With the listener gone, the same key reaches the button and clicks it once.
  keep_space.disconnect();
  harness::press_key(form.cancel.handle(), VK_SPACE);
  EXPECT_EVENTUALLY(clicks == 1, 2s);
}

TEST_F(Events, TheFormsMousePreviewSeesEveryControlFirst) {
  std::vector<std::string> heard;
  int clicks = 0;
  form.cancel.on_click = [&] { ++clicks; };
  // The preview skips moves and logs every press and release with its source and point. It marks
  // handled only when the source is the cancel button.
  auto preview = form.on_mouse_preview.add([&](forms::MouseEvent& e) {
    if (e.action == forms::MouseAction::Move) return;
    heard.push_back(harness::control_name(e.source->handle()) + " " + std::to_string(e.at.x) + "," +
                    std::to_string(e.at.y));
    // Presses and releases on the cancel button are kept from it.
    e.handled = e.source == &form.cancel;
  });
  auto photo = form.photo.on_mouse_down.add([&] { heard.push_back("photo down"); });
  harness::click_at(form.photo.handle(), 3, 4);
  harness::click_at(form.cancel.handle(), 5, 6);
  // Photo click: preview of the press, then photo's own press listener, then preview of the
  // release, which photo has no listener for. Cancel click: press and release are both previewed
  // and both kept. That makes 3 + 2 = 5 entries, and clicks stays 0.
  EXPECT_EVENTUALLY(heard.size() == 5, 2s);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"Image1 3,4", "photo down", "Image1 3,4", "BAnnuler 5,6", "BAnnuler 5,6"}));
  harness::pump_for(50ms);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Events, ADoubleClickIsAPressAndADoubleClick) {
  std::vector<std::string> heard;
  form.photo.on_mouse_down = [&] { heard.push_back("down"); };
  form.photo.on_double_click = [&](const forms::MouseEvent& e) {
    heard.push_back(e.button == forms::MouseButton::Left ? "double left" : "double other");
  };
  HWND photo = form.photo.handle();
  // Posted in the order a real double click arrives. The double-click message raises on_mouse_down
  // as well as on_double_click, which gives "down", "down", "double left".
  PostMessageA(photo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PostMessageA(photo, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EVENTUALLY(heard.size() == 3, 2s);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "down", "double left"}));
}

TEST_F(Events, FocusAndSizeAreReported) {
  std::vector<std::string> heard;
  form.edit.on_focus_in = [&](const forms::FocusEvent& e) {
    heard.push_back(std::string("edit in from ") + (e.other == form.cancel.handle() ? "cancel" : "?"));
  };
  form.edit.on_focus_out = [&](const forms::FocusEvent& e) {
    heard.push_back(std::string("edit out to ") + (e.other == form.cancel.handle() ? "cancel" : "?"));
  };
  form.panel.on_size = [&](const forms::SizeEvent& e) {
    heard.push_back("panel " + std::to_string(e.size.width) + "x" + std::to_string(e.size.height));
  };
  // The results are checked without pumping, so focus and size events are raised during set_focus
  // and set_bounds themselves. Cancel to edit reports focus in from cancel; edit back to cancel
  // reports focus out to cancel; only the panel's new 150x30 size is checked.
  form.cancel.set_focus();
  form.edit.set_focus();
  form.cancel.set_focus();
  form.panel.set_bounds({320, 320, 150, 30});
  EXPECT_EQ(heard, (std::vector<std::string>{"edit in from cancel", "edit out to cancel", "panel 150x30"}));
}

TEST_F(Events, AHandledCharacterIsKeptFromTheEdit) {
  form.edit.set_text("52");
  SendMessageA(form.edit.handle(), EM_SETSEL, 2, 2);  // typing goes at the end
  // Non-digits are marked handled and kept from the edit. Of 'x', '7' and 'y', only '7' is
  // appended to "52", giving "527". The extra 50 ms pump lets 'y' arrive before the final check.
  auto digits_only = form.edit.on_char.add([](forms::CharEvent& e) { e.handled = e.ch < '0' || e.ch > '9'; });
  for (char c : {'x', '7', 'y'}) PostMessageA(form.edit.handle(), WM_CHAR, static_cast<WPARAM>(c), 1);
  EXPECT_EVENTUALLY(form.edit.text().size() == 3, 2s);
  harness::pump_for(50ms);
  EXPECT_EQ(form.edit.text(), "527");
}

TEST_F(Events, TheLossOfThePressCaptureIsReportedWhicheverWayItGoes) {
  struct Row {
    const char* name;
    void (*end)(HWND photo, HWND other);
  };
  // Each row ends the right-button press capture a different way: the button-up, another control
  // taking capture, or WM_CANCELMODE. Each must raise on_capture_lost exactly once.
  const Row rows[] = {
      {"the release", [](HWND photo, HWND) { PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }},
      {"another window takes it", [](HWND, HWND other) { SetCapture(other); }},
      {"the system cancels the drag", [](HWND photo, HWND) { SendMessageA(photo, WM_CANCELMODE, 0, 0); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int lost = 0;
    form.photo.on_capture_lost = [&] { ++lost; };
    HWND photo = form.photo.handle();
    PostMessageA(photo, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    // The posted right press makes the photo take capture. Ending that capture is what the
    // listener must report.
    ASSERT_EVENTUALLY(GetCapture() == photo, 2s);
    EXPECT_EQ(lost, 0);
    r.end(photo, form.marks.handle());
    EXPECT_EVENTUALLY(lost == 1, 2s);
    // The extra pump checks that no second report follows the first.
    harness::pump_for(30ms);
    EXPECT_EQ(lost, 1);
    // Clears any capture and sends the release so the next row starts from a free mouse. The
    // listener is then cleared because it refers to this row's lost.
    ReleaseCapture();
    PostMessageA(photo, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    harness::pump_for(30ms);
    form.photo.on_capture_lost = nullptr;
  }
}

TEST_F(Events, TimersOfOneWindowOnlyHearTheirOwnTicks) {
  forms::Timer other;
  // other is created on the same form with false as its second setting, unlike the timer below,
  // which ticks from create with true. theirs staying 0 while form.timer ticks twice shows that
  // ticks reach only the timer they belong to.
  ASSERT_TRUE(other.create(form, {1000, false}));
  int mine = 0, theirs = 0;
  form.timer.on_timer = [&] { ++mine; };
  other.on_timer = [&] { ++theirs; };
  form.timer.set_enabled(true);
  EXPECT_EVENTUALLY(mine >= 2, 2s);
  EXPECT_EQ(theirs, 0);
}

// After its form is destroyed the timer reports itself disabled, and set_enabled(true) gives no
// ticks over 100 ms.
TEST(TimerOwner, ATimerStopsWhenItsWindowGoesFirst) {
  forms::Timer timer;
  int ticks = 0;
  {
    probe::ProbeForm form;
    ASSERT_TRUE(form.build());
    ASSERT_TRUE(timer.create(form, {20, true}));
    timer.on_timer = [&] { ++ticks; };
    EXPECT_EVENTUALLY(ticks >= 1, 2s);
  }
  EXPECT_FALSE(timer.enabled());
  timer.set_enabled(true);  // no window: nothing starts
  const int before = ticks;
  harness::pump_for(100ms);
  EXPECT_EQ(ticks, before);
}

}  // namespace
