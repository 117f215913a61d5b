// A photo program started as the host starts it, from a folder of its own
// that holds the program and the libraries the test chooses (the test-only
// Tracol and Bimara stand-ins among them, never the real ones of bin/), in
// a workspace whose work folder is its working folder and whose IMAGES
// folder holds the photos.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/packed_dib.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/process.h"
#include "tests/winharness/workspace.h"

namespace phototest {

using namespace std::chrono_literals;

// Libraries a program can be given, by file name; each comes from bin/ or
// from the stand-in folder.
inline const std::vector<std::string> kAllLibraries = {"Tracol.dll", "Omnexa.dll", "filter.dll", "Bimara.dll"};

// Where Tracol.dll and Bimara.dll come from: the test-only stand-ins (the
// Tracol one counts the copies it made that were never deleted) or the
// build's own libraries. filter.dll is always the build's, Omnexa.dll the
// Omnexa stand-in.
enum class TracolAndBimara { StandIns, Built };

class ProgramUnderTest {
 public:
  ProgramUnderTest(std::string exe, std::vector<std::string> libraries = kAllLibraries,
                   TracolAndBimara source = TracolAndBimara::StandIns);

  harness::Workspace& workspace() { return workspace_; }
  // Writes a photo as a BMP file into IMAGES.
  bool put_photo(const std::string& name, const dib::PackedDib& picture);

  // Starts the program and waits for its window (component name Form1),
  // answering and recording the message boxes it shows meanwhile. Null when
  // the window did not come.
  HWND start();
  // Waits for the end, answering message boxes; false on timeout.
  bool wait_for_end(std::chrono::milliseconds timeout = 20s);
  // Records and answers the message boxes the program shows now.
  void answer_boxes();
  // Closes the window as the system would (no answer) and waits for the end.
  bool close_window();
  HWND control(const std::string& name) const;

  harness::Process* process() { return process_.get(); }
  const std::vector<harness::RecordedBox>& boxes() const { return boxes_; }
  std::string app_dir() const { return workspace_.path("app"); }

 private:
  harness::Workspace workspace_;
  std::string exe_;
  std::unique_ptr<harness::Process> process_;
  HWND window_ = nullptr;
  std::vector<harness::RecordedBox> boxes_;
};

// The picture of a window's client area as it is on the screen, once
// `ready` holds for it; nullopt when it never did within the time. Rows
// from the top via at().
struct Shot {
  dib::PackedDib picture;
  dib::Bgr at(int x, int y) const { return picture.get(x, picture.height() - 1 - y); }
};
std::optional<Shot> capture_when(HWND window, const std::function<bool(const Shot&)>& ready,
                                 std::chrono::milliseconds timeout = 3s);

// Where a window is on the screen (the forms fill the screen from its
// top-left corner, so these are also the form's client pixels).
struct Placement {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Placement& a, const Placement& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};
Placement placement_of(HWND window);
// The client area of a form, in screen pixels.
Placement client_placement_of(HWND form);
std::ostream& operator<<(std::ostream& out, const Placement& p);

// A 592 x 496 photo of one colour, free of the marker colours.
dib::PackedDib plain_photo(std::uint32_t rgb);

// Puts the screen's pointer where no photo is, so that the moves the system
// sends when a window appears under it do not mix with a test's own.
void park_pointer();

// Posts a press and release of the right button at a point of the window.
void right_click_at(HWND window, int x, int y);

}  // namespace phototest
