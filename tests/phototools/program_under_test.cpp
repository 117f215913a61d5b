/*
 * Sets up and drives one photo program for a test. The constructor copies the executable and the
 * chosen libraries into the workspace's app folder, and put_photo writes BMP photos into IMAGES.
 * start launches the process with the workspace's work folder as its working folder, then pumps
 * until window Form1 appears or the process ends, recording answered message boxes in boxes_.
 * wait_for_end, answer_boxes and close_window act on the process and window kept by start; before
 * start, wait_for_end and close_window simply return true. Free helpers capture windows, read
 * placements, park the pointer and post right clicks.
 */
#include "tests/phototools/program_under_test.h"

#include "common/bmp_format.h"
#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/screenshot.h"

namespace phototest {
namespace {

std::string library_source(const std::string& name, TracolAndBimara source) {
  // The programs' own test stand-ins; the others are the build's.
  if (source == TracolAndBimara::StandIns && (name == "Tracol.dll" || name == "Bimara.dll")) {
    return harness::bin_dir() + "\\phototools-standins\\" + name;
  }
  return harness::bin_dir() + "\\" + name;
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(std::string exe, std::vector<std::string> libraries, TracolAndBimara source)
    : exe_(std::move(exe)) {
  // The results are not checked: an existing folder is simply reused, and CopyFileA with FALSE
  // overwrites any copy already there.
  CreateDirectoryA(app_dir().c_str(), nullptr);
  CopyFileA((harness::bin_dir() + "\\" + exe_).c_str(), (app_dir() + "\\" + exe_).c_str(), FALSE);
  for (const std::string& lib : libraries) {
    CopyFileA(library_source(lib, source).c_str(), (app_dir() + "\\" + lib).c_str(), FALSE);
  }
}

bool ProgramUnderTest::put_photo(const std::string& name, const dib::PackedDib& picture) {
  return workspace_.write("IMAGES\\" + name, bmp::write(picture));
}

HWND ProgramUnderTest::start() {
  park_pointer();
  // The pointer is parked first so the moves the system sends when the window appears land away
  // from the photo.
  process_ = std::make_unique<harness::Process>(app_dir() + "\\" + exe_, workspace_.work());
  if (!process_->started()) return nullptr;
  // A program that ends during its start-up shows no window at all.
  harness::pump_until(
      [&] {
        harness::answer_open_boxes(process_->id(), &boxes_);
        window_ = harness::find_named_window(process_->id(), "Form1");
        // Stops on either condition; if the process ended first, window_ stays null and start
        // reports that as failure.
        return window_ || !process_->running();
      },
      20s);
  return window_;
}

bool ProgramUnderTest::wait_for_end(std::chrono::milliseconds timeout) {
  // With no process ever started, there is nothing to wait for and this counts as ended.
  return !process_ || harness::answer_boxes_until_exit(*process_, timeout, &boxes_);
}

void ProgramUnderTest::answer_boxes() {
  if (process_) harness::answer_open_boxes(process_->id(), &boxes_);
}

bool ProgramUnderTest::close_window() {
  if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
  return wait_for_end();
}

HWND ProgramUnderTest::control(const std::string& name) const { return harness::find_control(window_, name); }

std::optional<Shot> capture_when(HWND window, const std::function<bool(const Shot&)>& ready,
                                 std::chrono::milliseconds timeout) {
  std::optional<Shot> shot;
  // True only if ready held before the timeout; otherwise shot may hold an unready capture, which
  // is dropped below.
  const bool held = harness::pump_until(
      [&] {
        auto picture = harness::capture_window(window);
        if (!picture) return false;
        shot = Shot{std::move(*picture)};
        return ready(*shot);
      },
      timeout);
  if (!held) return std::nullopt;
  return shot;
}

Placement placement_of(HWND window) {
  RECT r{};
  if (!window || !GetWindowRect(window, &r)) return {};
  // Example: a rect from (10, 20) to (110, 70) gives {10, 20, 100, 50}; a null window or failed
  // call gives all zeros.
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Placement client_placement_of(HWND form) {
  RECT r{};
  if (!form || !GetClientRect(form, &r)) return {};
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  // The client rect always starts at (0, 0), so right and bottom are its width and height; only
  // the origin needs converting to screen coordinates.
  return {origin.x, origin.y, r.right, r.bottom};
}

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.left << "," << p.top << " " << p.width << "x" << p.height << ")";
}

dib::PackedDib plain_photo(std::uint32_t rgb) { return testimg::filled(592, 496, rgb); }

void park_pointer() {
  // Over the decorative picture of marque's and Gradova's windows and the
  // margin of detour's: the moves the system makes up when a window
  // appears under the pointer then draw nothing on the photo.
  SetCursorPos(700, 300);
}

void right_click_at(HWND window, int x, int y) {
  // MAKELPARAM puts x in the low word and y in the high word; the messages are posted, so this
  // returns before the program handles them.
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageA(window, WM_MOUSEMOVE, 0, at);
  PostMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
  PostMessageA(window, WM_RBUTTONUP, 0, at);
}

}  // namespace phototest
