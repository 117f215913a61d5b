// A DLL that holds the forms layer registers its classes against itself and
// unregisters them when its form is gone, so it can be loaded, used, freed
// and loaded again within one process.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"

namespace {

using namespace std::chrono_literals;
using ShowFn = int(__stdcall*)(HWND);
using QueryFn = int(__stdcall*)();

// Clicks the DLL form's BOk from another thread once it is on screen.
void click_ok_when_shown() {
  HWND ok = nullptr;
  harness::wait_until(
      [&] {
        for (HWND w : harness::top_level_windows(GetCurrentProcessId())) {
          if (harness::control_name(w) == "ProbeForm") ok = harness::find_control(w, "BOk");
        }
        return ok != nullptr;
      },
      5s, "the DLL's form");
  if (ok) harness::click(ok);
}

TEST(FormsInADll, LoadUseFreeAndLoadAgain) {
  harness::MessageBoxRecorder boxes;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    harness::LibraryUnderTest dll("forms_probe.dll");
    ASSERT_TRUE(dll.loaded());
    auto show = dll.entry<ShowFn>("ShowProbeForm");
    auto registered = dll.entry<QueryFn>("ProbeClassesRegistered");
    ASSERT_TRUE(show && registered);
    std::thread driver(click_ok_when_shown);
    EXPECT_EQ(show(nullptr), 7);
    driver.join();
    EXPECT_EQ(registered(), 0);
  }
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

}  // namespace
