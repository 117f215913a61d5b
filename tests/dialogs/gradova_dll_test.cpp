// Gradova.dll as the host uses it: Zuveva found by name and called on the
// test's thread, where its dialog runs modally, while another thread drives
// the dialog by its controls' names as a user would; then the clipboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/bmp_format.h"
#include "common/win/clipboard.h"
#include "tests/support/test_images.h"
#include "tests/winharness/clipboard_holder.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/thread_call.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace std::chrono_literals;
using ZuvevaFn = int(__stdcall*)(const char*);

// kPhoto fills the photo that SetUp writes. kPhotoBgr is the pixel the captures are compared with
// wherever that photo shows.
constexpr std::uint32_t kPhoto = 0x406080;
constexpr dib::Bgr kPhotoBgr{0x80, 0x60, 0x40};
// kRed is the colour expected for the first cross, and kYellow the colour expected for the
// cross-hair that follows the pointer.
constexpr dib::Bgr kRed{0, 0, 255};
constexpr dib::Bgr kYellow{0, 255, 255};
// The photo control's top-left corner in client coordinates, matching Image1 at 6,6 in the layout
// test. Offsets on the photo are added to it.
constexpr int kPhotoLeft = 6, kPhotoTop = 6;

// The dialog of this process, once it is on screen (null after 30 s).
HWND wait_for_dialog() {
  HWND dialog = nullptr;
  // The assignment inside the condition keeps the last handle looked up. The result is therefore
  // null only when the 30 s ran out.
  harness::pump_until([&] { return (dialog = harness::find_named_window(GetCurrentProcessId(), "frmEchelle")); }, 30s);
  return dialog;
}

// Closes a dialog that the test's actions left open, so that a failure
// shows as one instead of a call that never returns; false when it had to.
bool dialog_closed_within(HWND dialog, std::chrono::milliseconds timeout) {
  // A hidden dialog counts as closed, as well as a destroyed one. WM_CLOSE is posted, not sent,
  // because this runs on the driver thread while the window belongs to the test's thread.
  const bool closed = harness::pump_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, timeout);
  if (!closed) PostMessageA(dialog, WM_CLOSE, 0, 0);
  return closed;
}

// Rows from the top, as on screen.
dib::Bgr pixel(const dib::PackedDib& shot, int x, int y) { return shot.get(x, shot.height() - 1 - y); }

// Members are built in declaration order: the workspace, the message-box recorder, then the
// library loaded by name. SetUp then looks up Zuveva and writes the 592 by 496 photo into IMAGES
// before any test body runs.
class Gradova : public ::testing::Test {
 protected:
  harness::Workspace workspace;
  harness::MessageBoxRecorder boxes;
  harness::LibraryUnderTest dll{"Gradova.dll"};
  // The screen is read on the dialog's own thread, between its messages.
  harness::ThreadCall dialog_thread;
  ZuvevaFn zuveva = nullptr;

  // The capture runs through dialog_thread, so the window is read between its messages. The
  // optional stays empty if the capture fails.
  std::optional<dib::PackedDib> capture(HWND dialog) {
    std::optional<dib::PackedDib> shot;
    dialog_thread.call([&] { shot = harness::capture_window(dialog); });
    return shot;
  }

  // Waits until the picture holds; false after 3 s.
  bool wait_for_picture(HWND dialog, const std::function<bool(const dib::PackedDib&)>& ready,
                        dib::PackedDib* out = nullptr) {
    // Captures are polled until ready accepts one. Only that accepted capture is moved into out,
    // so out keeps its old value when the 3 s run out.
    return harness::pump_until(
        [&] {
          auto shot = capture(dialog);
          if (!shot || !ready(*shot)) return false;
          if (out) *out = std::move(*shot);
          return true;
        },
        3s);
  }

  // The dialog counts as painted once the photo's colour shows one pixel inside the photo's
  // top-left corner.
  bool wait_until_painted(HWND dialog) {
    return wait_for_picture(
        dialog, [](const dib::PackedDib& s) { return pixel(s, kPhotoLeft + 1, kPhotoTop + 1) == kPhotoBgr; });
  }

  void screenshot(HWND dialog, const char* name) {
    dialog_thread.call([&] { EXPECT_TRUE(harness::save_screenshot(dialog, name)); });
  }

  void SetUp() override {
    // An ASSERT here stops the test before its body runs when the library or its entry is missing.
    ASSERT_TRUE(dll.loaded());
    zuveva = dll.entry<ZuvevaFn>("Zuveva");
    ASSERT_TRUE(zuveva);
    ASSERT_TRUE(workspace.write("IMAGES\\photo.bmp", bmp::write(testimg::filled(592, 496, kPhoto))));
    // Over the decorative picture: the moves the system makes up when the
    // dialog appears then draw nothing on the photo.
    SetCursorPos(700, 300);
  }

  // Calls Zuveva while `drive` acts on the dialog from another thread.
  int call(const char* language, const std::function<void(HWND dialog)>& drive) {
    // closed is written by the driver and read only after join, so it needs no lock. When no
    // dialog appears within 30 s, the driver returns at once, closed stays false, and the
    // expectation below reports the dialog as left open.
    bool closed = false;
    std::thread driver([&] {
      HWND dialog = wait_for_dialog();
      if (!dialog) return;
      drive(dialog);
      closed = dialog_closed_within(dialog, 10s);
    });
    // Zuveva runs the modal dialog on this thread, which is why the driver was started first.
    const int result = zuveva(language);
    driver.join();
    EXPECT_TRUE(closed) << "the dialog stayed open";
    return result;
  }
};

// The clipboard is seeded with other text, so the answer is seen to replace it. The answer lists
// both click positions, x then y for each, separated by commas, in click order.
TEST_F(Gradova, TwoClicksLeaveTheFrameEndsAndTheEntryReturnsOne) {
  ASSERT_TRUE(clip::write_text(nullptr, "ancien"));
  bool libraries_loaded_during = false;
  const int result = call("FRANCAIS", [&](HWND dialog) {
    // This is checked from the driver while the dialog is up, because both modules are expected to
    // be gone once the call returns.
    libraries_loaded_during = GetModuleHandleA("Omnexa.dll") && GetModuleHandleA("filter.dll");
    HWND photo = harness::find_control(dialog, "Image1");
    harness::click_at(photo, 40, 250);
    harness::click_at(photo, 560, 248);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(clip::read_text(nullptr), "40,250,560,248");
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  // Loaded for the call, freed before it returned.
  EXPECT_TRUE(libraries_loaded_during);
  EXPECT_EQ(GetModuleHandleA("Omnexa.dll"), nullptr);
  EXPECT_EQ(GetModuleHandleA("filter.dll"), nullptr);
}

// Only exact upper-case names choose a prompt; for any other name Label1 keeps its own name as its
// caption. Each row seeds the clipboard with an earlier answer and then escapes. Escape must empty
// the clipboard yet still make the call return 1.
TEST_F(Gradova, TheLanguageNameChoosesThePromptAndEscapeLeavesTheClipboardEmpty) {
  struct Row {
    const char* name;
    const char* prompt;
  };
  const Row rows[] = {
      {"FRANCAIS", "Mise \xe0 l'echelle de la photo...\nCliquez sur les extr\xe9mit\xe9s de la monture"},
      {"ANGLAIS", "Adjusting the scale...\n"},
      {"anglais", "Label1"},
      {"", "Label1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(clip::write_text(nullptr, "10,10,20,20"));
    std::string prompt;
    const int result = call(r.name, [&](HWND dialog) {
      prompt = harness::window_text(harness::find_control(dialog, "Label1"));
      // The screenshot is taken once, for the French row only, and only after the photo has been
      // painted.
      if (std::string(r.name) == "FRANCAIS" && wait_until_painted(dialog)) {
        screenshot(dialog, "gradova_french");
      }
      harness::press_key(dialog, VK_ESCAPE);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(prompt, r.prompt);
    EXPECT_FALSE(clip::read_text(nullptr)) << "an earlier answer is still there";
  }
}

// The second call must not reuse the first call's clicks. It answers with its own two points.
TEST_F(Gradova, EachCallWaitsForTwoNewClicks) {
  const int first = call("ANGLAIS", [](HWND dialog) {
    HWND photo = harness::find_control(dialog, "Image1");
    harness::click_at(photo, 1, 2);
    harness::click_at(photo, 3, 4);
  });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(clip::read_text(nullptr), "1,2,3,4");
  const int second = call("ANGLAIS", [](HWND dialog) {
    HWND photo = harness::find_control(dialog, "Image1");
    harness::click_at(photo, 5, 6);
    harness::click_at(photo, 7, 8);
  });
  EXPECT_EQ(second, 1);
  EXPECT_EQ(clip::read_text(nullptr), "5,6,7,8");
}

// Shown after one click at 100,150 and a move to 400,300. The point under the pointer still shows
// the photo, and yellow appears 3 pixels to its right. The red arm of the first cross reaches 22
// pixels from the click.
TEST_F(Gradova, TheCrossHairAndTheFirstCrossAreOnThePhoto) {
  // A 1 by 1 placeholder. The width check below tells whether the wait replaced it with a full
  // capture.
  dib::PackedDib shot_after_first = testimg::filled(1, 1, 0);
  const int result = call("ITALIEN", [&](HWND dialog) {
    HWND photo = harness::find_control(dialog, "Image1");
    harness::click_at(photo, 100, 150);
    harness::move_to(photo, 400, 300);
    EXPECT_TRUE(wait_for_picture(
        dialog,
        [](const dib::PackedDib& s) {
          return pixel(s, kPhotoLeft + 403, kPhotoTop + 300) == kYellow &&
                 pixel(s, kPhotoLeft + 122, kPhotoTop + 150) == kRed;
        },
        &shot_after_first));
    screenshot(dialog, "gradova_first_end");
    harness::press_key(dialog, VK_ESCAPE);
  });
  EXPECT_EQ(result, 1);
  // 800 is the dialog's client width, so a placeholder left in place fails here rather than being
  // read out of range.
  ASSERT_EQ(shot_after_first.width(), 800);
  // Both arms of the first cross are checked across 45 pixels, 22 each way from the click.
  for (int d = -22; d <= 22; ++d) {
    EXPECT_EQ(pixel(shot_after_first, kPhotoLeft + 100 + d, kPhotoTop + 150), kRed) << d;
    EXPECT_EQ(pixel(shot_after_first, kPhotoLeft + 100, kPhotoTop + 150 + d), kRed) << d;
  }
  EXPECT_EQ(pixel(shot_after_first, kPhotoLeft + 400, kPhotoTop + 300), kPhotoBgr);
  EXPECT_EQ(pixel(shot_after_first, kPhotoLeft + 403, kPhotoTop + 300), kYellow);
}

// Zuveva is called directly because no dialog appears and there is nothing to drive. The load
// error shows as one box with an empty caption, and the earlier answer is removed.
TEST_F(Gradova, APhotoThatCannotBeReadClosesTheDialogWithoutAnAnswer) {
  DeleteFileA(workspace.path("IMAGES\\photo.bmp").c_str());
  ASSERT_TRUE(clip::write_text(nullptr, "10,10,20,20"));
  EXPECT_EQ(zuveva("FRANCAIS"), 1);
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"Impossible de charger la photo...", ""}}));
  EXPECT_FALSE(clip::read_text(nullptr));
}

TEST_F(Gradova, TheBackgroundIsTheOneTheDrilledLensFormsShow) {
  // The common picture runs from red 150, green 150, blue 210 at the top to
  // 96, 96, 160 at the bottom; seen where no other control covers it.
  auto expected = [](int y) {
    // t runs from 0 at row 0 towards 1 at row 600, the client's height.
    const double t = y / 600.0;
    return std::array<double, 3>{210 - 50 * t, 150 - 54 * t, 150 - 54 * t};  // blue, green, red
  };
  // Per the layout test, each of these points lies outside Image1, Image2 and Label1, so only the
  // background picture covers it.
  const std::pair<int, int> points[] = {{2, 2}, {790, 300}, {790, 590}, {560, 590}};
  dib::PackedDib shot = testimg::filled(1, 1, 0);
  call("ANGLAIS", [&](HWND dialog) {
    // Painted: the photo shows, and the screen's black no longer does at
    // the points looked at.
    EXPECT_TRUE(wait_for_picture(
        dialog,
        [&](const dib::PackedDib& s) {
          if (pixel(s, kPhotoLeft + 1, kPhotoTop + 1) != kPhotoBgr) return false;
          for (auto [x, y] : points) {
            if (pixel(s, x, y) == dib::Bgr{0, 0, 0}) return false;
          }
          return true;
        },
        &shot));
    harness::press_key(dialog, VK_ESCAPE);
  });
  ASSERT_EQ(shot.width(), 800);
  for (auto [x, y] : points) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const dib::Bgr got = pixel(shot, x, y);
    const auto want = expected(y);
    // A tolerance of 1.5 allows for rounding in the drawn gradient.
    EXPECT_NEAR(got.b, want[0], 1.5);
    EXPECT_NEAR(got.g, want[1], 1.5);
    EXPECT_NEAR(got.r, want[2], 1.5);
  }
}

// The screen rectangles below equal client ones only because the origin check shows the client
// area starting at 0,0.
TEST_F(Gradova, TheDialogAndItsControlsLieWhereTheHostExpectsThem) {
  struct Row {
    const char* name;
    RECT at;  // left, top, right, bottom on the screen
  };
  const Row rows[] = {
      {"Image4", {0, 0, 800, 600}},
      {"Image1", {6, 6, 598, 502}},
      {"Image2", {600, 0, 776, 557}},
      {"Label1", {16, 517, 537, 573}},
  };
  RECT client{};
  POINT origin{0, 0};
  std::vector<RECT> places;
  call("ALLEMAND", [&](HWND dialog) {
    GetClientRect(dialog, &client);
    ClientToScreen(dialog, &origin);
    for (const Row& r : rows) {
      RECT at{};
      GetWindowRect(harness::find_control(dialog, r.name), &at);
      places.push_back(at);
    }
    harness::press_key(dialog, VK_ESCAPE);
  });
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  ASSERT_EQ(places.size(), std::size(rows));
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(places[i].left, rows[i].at.left);
    EXPECT_EQ(places[i].top, rows[i].at.top);
    EXPECT_EQ(places[i].right, rows[i].at.right);
    EXPECT_EQ(places[i].bottom, rows[i].at.bottom);
  }
}

// SC_CLOSE after a single click ends the dialog without an answer. Any earlier clipboard text must
// then be gone.
TEST_F(Gradova, ClosedByTheSystemAfterOneClickLeavesTheClipboardEmpty) {
  ASSERT_TRUE(clip::write_text(nullptr, "10,10,20,20"));
  const int result = call("FRANCAIS", [](HWND dialog) {
    harness::click_at(harness::find_control(dialog, "Image1"), 40, 250);
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(clip::read_text(nullptr)) << "an earlier answer is still there";
}

TEST_F(Gradova, TheHostsMessageLoopEndingAfterOneClickLeavesTheClipboardEmpty) {
  ASSERT_TRUE(clip::write_text(nullptr, "10,10,20,20"));
  const int result = call("FRANCAIS", [](HWND dialog) {
    harness::click_at(harness::find_control(dialog, "Image1"), 40, 250);
    // The quit is posted to the dialog's thread, which is the test's own thread, with exit code 7.
    PostThreadMessageA(GetWindowThreadProcessId(dialog, nullptr), WM_QUIT, 7, 0);
  });
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(clip::read_text(nullptr)) << "an earlier answer is still there";
  // The quit is handed back to the host's own loop.
  MSG quit{};
  // The dialog must post the quit again, so the caller's loop still receives it with the same
  // code.
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(Gradova, AnAnswerThatCouldNotBeWrittenLeavesNoEarlierOneBehind) {
  ASSERT_TRUE(clip::write_text(nullptr, "10,10,20,20"));
  // The literal is split after the escape, because the c that follows is a hex digit and would
  // otherwise be read as part of the escape.
  const char* const kFailed =
      "Impossible d'\xe9"
      "crire dans le presse-papiers";
  const int result = call("FRANCAIS", [&](HWND dialog) {
    // Another program holds the clipboard while the dialog tries to answer,
    // and lets it go once the failure is reported.
    harness::ClipboardHolder holder;
    ASSERT_TRUE(holder.held());
    HWND photo = harness::find_control(dialog, "Image1");
    harness::click_at(photo, 40, 250);
    harness::click_at(photo, 560, 248);
    // The clipboard is released only once the failure's box is recorded, so the dialog's write
    // cannot succeed late.
    harness::pump_until([&] { return !boxes.boxes().empty(); }, 10s);
    holder.release();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{kFailed, ""}}));
  EXPECT_FALSE(clip::read_text(nullptr)) << "an earlier answer is still there";
}

// The host window is made active before the call. It must be disabled while the dialog is up and
// enabled again after the call returns.
TEST_F(Gradova, TheHostsWindowIsDisabledWhileTheDialogIsUp) {
  HWND host = CreateWindowExA(0, "STATIC", "h\xf4te", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                              nullptr);
  ASSERT_TRUE(host);
  SetActiveWindow(host);
  bool enabled_during = true;
  call("ANGLAIS", [&](HWND dialog) {
    enabled_during = IsWindowEnabled(host) != FALSE;
    EXPECT_TRUE(wait_until_painted(dialog));
    screenshot(dialog, "gradova_english");
    harness::press_key(dialog, VK_ESCAPE);
  });
  EXPECT_FALSE(enabled_during);
  EXPECT_TRUE(IsWindowEnabled(host));
  DestroyWindow(host);
}

// Each round loads, calls and frees the library. The second round clicks at a different x, so an
// answer left over from the first round cannot pass.
TEST(GradovaLoading, LoadedCalledFreedAndLoadedAgain) {
  harness::Workspace workspace;
  ASSERT_TRUE(workspace.write("IMAGES\\photo.bmp", bmp::write(testimg::filled(592, 496, kPhoto))));
  harness::MessageBoxRecorder boxes;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    harness::LibraryUnderTest dll("Gradova.dll");
    ASSERT_TRUE(dll.loaded());
    auto zuveva = dll.entry<ZuvevaFn>("Zuveva");
    ASSERT_TRUE(zuveva);
    const int x = 10 + round;
    std::thread driver([x] {
      if (HWND dialog = wait_for_dialog()) {
        HWND photo = harness::find_control(dialog, "Image1");
        harness::click_at(photo, x, 20);
        harness::click_at(photo, 30, 40);
        EXPECT_TRUE(dialog_closed_within(dialog, 10s));
      }
    });
    EXPECT_EQ(zuveva("NEERLANDAIS"), 1);
    driver.join();
    EXPECT_EQ(clip::read_text(nullptr), std::to_string(x) + ",20,30,40");
  }
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

}  // namespace
