/*
 * Runs Rudevi.dll's VerresRudevi on the calling thread while a second thread waits for the form
 * named FormeRudevi and hands it to the test's drive function. When the entry returns, the result
 * reports whether the form showed, the message boxes recorded, and whether Omnexa, filter and
 * Tracol were all unloaded. The wait, click, quit and limits helpers poll with harness::pump_until
 * and are meant to be called from the drive function. catalogue_text and marked_photo build the
 * workspace's catalogue and photo.
 */
#include "tests/drilledlens/rudevi_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/library_under_test.h"

namespace rudevitest {
namespace {

// True if any of the three is still loaded, unlike libraries_loaded, which needs all three.
bool any_library_loaded() {
  return GetModuleHandleA("Omnexa.dll") || GetModuleHandleA("filter.dll") || GetModuleHandleA("Tracol.dll");
}

}  // namespace

// Returns nullptr when the timeout passes first.
HWND wait_for_window(const std::string& name, std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  harness::pump_until(
      [&] {
        found = harness::find_named_window(GetCurrentProcessId(), name);
        return found != nullptr;
      },
      timeout);
  return found;
}

// A window counts as gone once it is destroyed or merely hidden.
bool wait_until_gone(HWND window, std::chrono::milliseconds timeout) {
  return harness::pump_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeout);
}

Outcome call_rudevi(const Call& call, const std::function<void(HWND form)>& drive) {
  harness::LibraryUnderTest dll("Rudevi.dll");
  // A default Outcome has libraryLoaded false.
  if (!dll.loaded()) return {};
  auto verres_rudevi = dll.entry<VerresRudeviFn>("VerresRudevi");
  if (!verres_rudevi) return {};
  return call_entry(verres_rudevi, call, drive);
}

Outcome call_entry(VerresRudeviFn verres_rudevi, const Call& call, const std::function<void(HWND form)>& drive) {
  Outcome outcome;
  outcome.libraryLoaded = true;
  harness::MessageBoxRecorder boxes;
  std::atomic<bool> returned{false};
  std::atomic<bool> shown{false};
  // Waits up to 20 s for the form, but stops early once the entry has returned, as happens when
  // the scale is refused. drive is then never called.
  std::thread driver([&] {
    HWND form = nullptr;
    harness::pump_until(
        [&] {
          form = harness::find_named_window(GetCurrentProcessId(), "FormeRudevi");
          return form || returned;
        },
        20s);
    if (!form) return;
    shown = true;
    drive(form);
    if (!wait_until_gone(form)) {
      ADD_FAILURE() << "the main form is still open";
      PostMessageA(form, WM_CLOSE, 0, 0);
    }
  });
  const auto& m = call.madeToMeasure;
  // The first argument is always 7.
  verres_rudevi(7, call.chainShopFlag, call.pupil1X, call.pupil1Y, call.pupil2X, call.pupil2Y, call.spacing,
                call.mmPerPixel, m[0], m[1], m[2], m[3], m[4], call.languageIndex, call.fitMode);
  returned = true;
  driver.join();
  outcome.formShown = shown;
  // Checked after the entry returns, while Rudevi.dll itself is still loaded.
  outcome.librariesFreedOnReturn = !any_library_loaded();
  outcome.boxes = boxes.boxes();
  return outcome;
}

bool libraries_loaded() {
  return GetModuleHandleA("Omnexa.dll") && GetModuleHandleA("filter.dll") && GetModuleHandleA("Tracol.dll");
}

void click_control(HWND root, const std::string& name, harness::Where where) {
  harness::click_named(root, name, where);
}

std::string quit_and_confirm(HWND form, harness::Where where) {
  HARNESS_TRACE(where);
  click_control(form, "BQuitter", where);
  HWND exit = wait_for_window("Exit");
  EXPECT_TRUE(exit) << "no quit confirmation";
  if (!exit) return {};
  const std::string message = caption_of(exit, "Label1", where);
  click_control(exit, "BitBtn1", where);
  return message;
}

void leave_limits_dialog(harness::Where where) {
  HARNESS_TRACE(where);
  HWND limits = wait_for_window("Limites");
  EXPECT_TRUE(limits) << "no limits dialog";
  if (!limits) return;
  click_control(limits, "BExitLimites", where);
  EXPECT_TRUE(wait_until_gone(limits)) << "the limits dialog stays open";
}

// For brands {1} and prefix "Chaine ", this gives "[ZUVEVA 1]\r\nnom marque=Chaine 1\r\n".
std::string catalogue_text(std::initializer_list<int> brands, const std::string& prefix) {
  std::string text;
  for (int n : brands) {
    text += "[ZUVEVA " + std::to_string(n) + "]\r\nnom marque=" + prefix + std::to_string(n) + "\r\n";
  }
  return text;
}

dib::PackedDib marked_photo() {
  dib::PackedDib photo = testimg::filled(592, 496, kPhotoColour);
  // Rows are bottom-up, so storage row 495 - 20 is screen row 20.
  photo.set(10, 495 - 20, {0, 0, 0});
  photo.set(30, 495 - 40, {255, 255, 255});
  return photo;
}

}  // namespace rudevitest
