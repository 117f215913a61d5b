// The colour dialog as the optician uses it: it opens over the form, a
// cancel gives nothing and keeps the colour, an OK gives the colour chosen.
// Driven from another thread, as the dialog runs modally on this one.
#include "common/forms/win/colour_dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/forms/probe_form.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708;  // the full dialog's RGB fields

// The system dialog of this process (class #32770) once it is up.
HWND wait_for_colour_dialog() {
  HWND found = nullptr;
  harness::wait_until(
      [&] {
        for (HWND w : harness::top_level_windows(GetCurrentProcessId())) {
          char cls[32] = {};
          GetClassNameA(w, cls, sizeof cls);
          if (std::string(cls) == "#32770") found = w;
        }
        return found != nullptr;
      },
      10s, "the colour dialog");
  return found;
}

// Runs the dialog over the probe form while `answer` acts on it from
// another thread; the dialog's result.
bool run_dialog(forms::ColourDialog& dialog, const std::function<void(HWND)>& answer, bool* form_disabled = nullptr) {
  probe::ProbeForm form;
  EXPECT_TRUE(form.build());
  form.show();
  bool result = false;
  std::thread driver([&] {
    HWND box = wait_for_colour_dialog();
    if (!box) return;
    if (form_disabled) *form_disabled = !IsWindowEnabled(form.handle());
    answer(box);
  });
  result = dialog.execute(form.handle());
  driver.join();
  return result;
}

TEST(ColourDialog, ACancelGivesNothingAndKeepsTheColour) {
  forms::ColourDialog dialog;
  dialog.colour = RGB(10, 20, 30);
  bool form_disabled = false;
  EXPECT_FALSE(run_dialog(
      dialog, [](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); }, &form_disabled));
  EXPECT_TRUE(form_disabled);
  EXPECT_EQ(dialog.colour, RGB(10, 20, 30));
}

TEST(ColourDialog, OkGivesTheColourShown) {
  forms::ColourDialog dialog;
  dialog.colour = RGB(10, 20, 30);
  dialog.full_open = true;
  EXPECT_TRUE(run_dialog(dialog, [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); }));
  EXPECT_EQ(dialog.colour, RGB(10, 20, 30));
}

TEST(ColourDialog, OkGivesTheColourTypedIntoTheDialog) {
  forms::ColourDialog dialog;
  dialog.colour = RGB(0, 0, 0);
  dialog.full_open = true;
  bool fields = false;
  EXPECT_TRUE(run_dialog(dialog, [&](HWND box) {
    HWND red = GetDlgItem(box, kRedEdit), green = GetDlgItem(box, kGreenEdit), blue = GetDlgItem(box, kBlueEdit);
    fields = red && green && blue;
    if (fields) {
      // As typed: the text of each field changes, the dialog follows.
      SendMessageA(red, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("200"));
      SendMessageA(green, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("100"));
      SendMessageA(blue, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("50"));
    }
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }));
  ASSERT_TRUE(fields) << "no red, green and blue fields in the full dialog";
  EXPECT_EQ(dialog.colour, RGB(200, 100, 50));
}

}  // namespace
