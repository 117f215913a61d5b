// The lens search through Rudevi.dll as the host calls it: BSelect, right
// of the visible area, pressed from the keyboard, opens the selection form
// over the cleaned photo; the code placed there with the mouse is searched
// when the optician presses OK, after which BPrecision can be used.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/bmp_format.h"
#include "common/win/clipboard.h"
#include "tests/drilledlens/form_driving.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/thread_call.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace rudevitest;

constexpr dib::Bgr kPhotoBgr{0x80, 0x60, 0x40};

class RudeviSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace.write("work\\verresqmx.ini", catalogue_text({1, 2, 3})));
    ASSERT_TRUE(workspace.write("IMAGES\\PHOTO.BMP", bmp::write(marked_photo())));
    ASSERT_TRUE(workspace.write("fichier\\select.dbf", search_fixture_table()));
    SetCursorPos(790, 590);
  }

  std::optional<dib::PackedDib> shot_when(HWND window, int x, int y, dib::Bgr colour) {
    std::optional<dib::PackedDib> shot;
    harness::pump_until(
        [&] {
          dialog_thread.call([&] { shot = harness::capture_window(window); });
          return shot && shot->get(x, shot->height() - 1 - y) == colour;
        },
        5s);
    return shot;
  }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;
};

TEST_F(RudeviSearch, BSelectOpensTheSelectionFormAndItsCodeIsSearched) {
  bool precision_before = true, precision_after = false, main_enabled_during = true;
  std::string code_shown, label2;
  std::optional<dib::PackedDib> photo;
  const Outcome out = call_rudevi({}, [&](HWND form) {
    HWND precision = harness::find_control(form, "BPrecision");
    precision_before = IsWindowEnabled(precision) != FALSE;
    ASSERT_TRUE(focus_by_tab(form, "BSelect"));
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    HWND selection = wait_for_window("Selection");
    ASSERT_TRUE(selection);
    main_enabled_during = IsWindowEnabled(form) != FALSE;
    label2 = caption_of(selection, "Label2");
    // The photo with the lenses: here the cleaned photo (black became 5,5,5).
    photo = shot_when(selection, 100, 100, kPhotoBgr);

    // 2 mm are 8 pixels at 0.25 mm per pixel: left mark at 300, middle one
    // step above, right released 3 below the left one (snapped back to it).
    HWND ip = harness::find_control(selection, "IP");
    click_control(selection, "BSourcils");
    for (POINT p : {POINT{300, 250}, POINT{220, 300}, POINT{300, 292}, POINT{380, 303}}) {
      harness::move_to(ip, p.x, p.y);
      harness::click_at(ip, p.x, p.y);
    }
    harness::wait_until([&] { return caption_of(selection, "Label1") == "101"; }, 5s, "the code 101");
    code_shown = caption_of(selection, "Label1");
    screenshot(dialog_thread, selection, "rudevi_selection_from_the_entry");
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    harness::wait_until([&] { return IsWindowEnabled(precision) != FALSE; }, 5s, "BPrecision enabled");
    precision_after = IsWindowEnabled(precision) != FALSE;
    quit_and_confirm(form);
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_FALSE(precision_before);
  EXPECT_FALSE(main_enabled_during);
  EXPECT_EQ(label2, "Code Sourcils :");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->get(100, photo->height() - 1 - 100), kPhotoBgr);
  EXPECT_EQ(photo->get(10, photo->height() - 1 - 20), (dib::Bgr{5, 5, 5}));
  EXPECT_EQ(code_shown, "101");
  EXPECT_TRUE(precision_after);
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST_F(RudeviSearch, AMissingTableIsReportedWhenTheSelectionOpens) {
  ASSERT_TRUE(DeleteFileA(workspace.path("fichier\\select.dbf").c_str()));
  const Outcome out = call_rudevi({}, [&](HWND form) {
    ASSERT_TRUE(focus_by_tab(form, "BSelect"));
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    HWND selection = wait_for_window("Selection");
    ASSERT_TRUE(selection);
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    quit_and_confirm(form);
  });
  EXPECT_EQ(out.boxes,
            (std::vector<harness::RecordedBox>{{"Table de s\xe9lection introuvable : ..\\fichier\\select.dbf", ""}}));
}

}  // namespace
