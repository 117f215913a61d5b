// The keypad driven as the optician drives it: its keys clicked by name
// from another thread while it runs modally on the test's thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "drilledlens/keypad_form_win.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"

namespace {

using namespace rudevitest;

// Runs the keypad with the values; `drive` gets its window.
void run(rudevi::KeypadValues& values, const std::function<void(HWND keypad)>& drive) {
  // The driver waits for the keypad's window, lets drive work on it, then checks that it closed. A
  // keypad left open gets WM_CLOSE so run_keypad returns and the join cannot hang.
  std::thread driver([&] {
    HWND keypad = wait_for_window("Num");
    if (!keypad) {
      ADD_FAILURE() << "no keypad";
      return;
    }
    drive(keypad);
    if (!wait_until_gone(keypad)) {
      ADD_FAILURE() << "the keypad is still open";
      PostMessageA(keypad, WM_CLOSE, 0, 0);
    }
  });
  // run_keypad blocks this thread until the keypad closes, leaving the result in values.
  rudevi::run_keypad(values);
  driver.join();
}

// The control of each key: digits, '.' and 'C' (clear).
std::string key_name(char key) {
  if (key == '.') return "Button11";
  if (key == 'C') return "BEffacer";
  // '0' is Button10 and '1' to '9' are Button1 to Button9, so '7' gives "Button7".
  return "Button" + std::to_string(key == '0' ? 10 : key - '0');
}

std::string display_after(HWND keypad, const std::string& keys, const std::string& expected) {
  for (char k : keys) click_control(keypad, key_name(k));
  HWND display = harness::find_control(keypad, "Label1");
  // Waits up to 3 s for the expected text, then returns whatever is shown. A mismatch then fails
  // the caller's comparison instead of hanging.
  harness::pump_until([&] { return harness::window_text(display) == expected; }, 3s);
  return harness::window_text(display);
}

TEST(Keypad, OpensWithTheValueAndTitleAndGivesTheTypedValueBack) {
  struct Row {
    float initial;
    const char* opened;
    const char* keys;
    const char* shown;
    float value;
  };
  // The last row types past the limits: four integer digits and two decimals are kept, giving
  // 1234,78.
  const Row rows[] = {
      {0.0f, "0", "12.5", "12,5", 12.5f},
      {0.1f, "0,100000001490116", "", "0,100000001490116", 0.1f},
      {33.0f, "33", "C", "", 0.0f},
      {33.0f, "33", "C4", "4", 4.0f},
      {0.0f, "0", "123456.789", "1234,78", 1234.78f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys);
    harness::MessageBoxRecorder boxes;
    rudevi::KeypadValues values;
    values.title = "Hauteur";
    values.value = r.initial;
    std::string opened, title, shown;
    run(values, [&](HWND keypad) {
      opened = harness::window_text(harness::find_control(keypad, "Label1"));
      title = harness::window_text(harness::find_control(keypad, "ZoneB"));
      shown = display_after(keypad, r.keys, r.shown);
      click_control(keypad, "BValider");
    });
    EXPECT_EQ(opened, r.opened);
    EXPECT_EQ(title, "Hauteur");
    EXPECT_EQ(shown, r.shown);
    EXPECT_EQ(values.value, r.value);
    // No message box appears for any accepted value.
    EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  }
}

TEST(Keypad, ALoneCommaIsRefusedAndTheKeypadStaysOpen) {
  harness::MessageBoxRecorder boxes;
  rudevi::KeypadValues values;
  values.value = 5.0f;
  bool open_after_refusal = false;
  run(values, [&](HWND keypad) {
    display_after(keypad, ".", ",");
    click_control(keypad, "BValider");
    // After the refusal box appears, another 200 ms gives a keypad that would close a chance to do
    // so before its visibility is read.
    harness::pump_until([&] { return !boxes.boxes().empty(); }, 3s);
    harness::pump_for(200ms);
    open_after_refusal = IsWindowVisible(keypad) != FALSE;
    // Clear then 7 shows the keypad still takes keys after the refusal, and 7 becomes the result.
    display_after(keypad, "C7", "7");
    click_control(keypad, "BValider");
  });
  EXPECT_TRUE(open_after_refusal);
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"Valeur incorrecte : ','", ""}}));
  EXPECT_EQ(values.value, 7.0f);
}

TEST(Keypad, SitsInTheMiddleOfTheScreen) {
  rudevi::KeypadValues values;
  RECT r{};
  run(values, [&](HWND keypad) {
    GetWindowRect(keypad, &r);
    click_control(keypad, "BValider");
  });
  // Expected place and size in screen coordinates. values.value stays 0 because the keypad was
  // validated with its opening value.
  EXPECT_EQ(r.left, 275);
  EXPECT_EQ(r.top, 186);
  EXPECT_EQ(r.right - r.left, 250);
  EXPECT_EQ(r.bottom - r.top, 227);
  EXPECT_EQ(values.value, 0.0f);
}

}  // namespace
