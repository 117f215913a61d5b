// Versalis.dll as a host calls it: the 35 arguments laid out from a table of
// the four variants (any of the twenty float pointers may be passed as
// null), the dialog run on the calling thread while a second thread drives
// it by its controls' names, and the fixture pictures of the photo and the
// frames, with the picture the drawn photo must then show, worked out
// independently of the library.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "common/packed_dib.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/thread_call.h"
#include "tests/winharness/workspace.h"

namespace vhost {

using VersalisFn = int(__stdcall*)(int, int, int, int, float, const char*, int, float*, float*, float*, float*, float*,
                                   float*, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                                   float*, float*, float*, float*, float*, const char*, const char*, const char*,
                                   const char*, const char*, const char*, const char*, const char*);

enum Field { kA, kX, kY, kB, kC };

struct Variant {
  float a = 0.0f, x = 0.0f, y = 0.0f, b = 0.0f, c = 0.0f;
  const char* name = nullptr;
  const char* label = nullptr;
};

// What the host passes; after the call, `values` holds what it reads back.
struct HostCall {
  float mm_per_pixel = 0.2f;
  const char* language = "FRANCAIS";
  int initial = 1;
  std::array<std::array<float, 4>, 5> values{};  // [field][variant 1 to 4 at 0 to 3]
  std::array<std::array<bool, 4>, 5> null{};     // that pointer passed as null
  std::array<const char*, 4> names{};
  std::array<const char*, 4> labels{};

  void set(int variant_number, const Variant& v);
  float& at(Field f, int variant_number) { return values[f][static_cast<std::size_t>(variant_number - 1)]; }
};

int call_versalis(VersalisFn entry, HostCall& call);

// One variant's values as the host reads them back.
struct Geometry {
  float a, x, y, b, c;
  friend bool operator==(const Geometry& l, const Geometry& r) {
    return l.a == r.a && l.x == r.x && l.y == r.y && l.b == r.b && l.c == r.c;
  }
};
std::ostream& operator<<(std::ostream& os, const Geometry& g);
Geometry read_back(const HostCall& host, int variant_number);

// The fixture. The photo: red = x mod 64, green = y mod 64, blue =
// (x + y) mod 64, so that every pixel differs from its neighbours and no
// channel reaches 64. Every frame name has the same lens pictures: "g.bmp"
// 40 x 20, its top half (not 0x7F) = green + 0x80 once drawn, its bottom
// half blue + 0x80; "d.bmp" 20 x 10, its left half red + 0x80, its right
// half red + 0xC0. The thumbnails are plain pictures of 60 x 30.
inline constexpr int kPhotoWidth = 592, kPhotoHeight = 496;
dib::Bgr photo_pixel(int x, int y);
dib::PackedDib photo();
std::uint32_t thumbnail_colour(int variant_number);  // 0xRRGGBB
// Writes the photo, and the pictures of each named frame.
bool write_fixture(const harness::Workspace& ws, std::initializer_list<const char*> frame_names);
// A cross cursor file, 32 x 32, hot spot in the middle.
bool write_cursor(const harness::Workspace& ws);

// A frame as drawn: left lens zone at (x, y), b x h; right one at x + b + a.
struct Frame {
  int x, y, a, b, h;
};
// The photo with the frame's lenses merged in.
dib::PackedDib drawn(const Frame& frame);
// Pixels that differ, leaving out those next to the lines where a stretched
// picture changes colour (1 pixel on each side). An empty text when none.
std::string compare(const dib::PackedDib& got, const dib::PackedDib& want, const Frame* frame = nullptr);

// A picture file written by the dialog.
std::optional<dib::PackedDib> read_bmp(const harness::Workspace& ws, const std::string& relative);

// Rows from the top, as on screen.
dib::Bgr screen_pixel(const dib::PackedDib& shot, int x, int y);

// Opens the adjustment page and waits until it is there.
void open_adjustment(HWND dialog, harness::Where where = harness::Where::here());
// Back to the choice; every click posted before has been handled once the
// choice page shows again.
void back_to_choice(HWND dialog, harness::Where where = harness::Where::here());

// The dialog's thread focus (the window that keys go to).
HWND focus_of(HWND dialog);
// A key pressed on the window that has the dialog's focus.
void press_on_focus(HWND dialog, UINT key);

// A library loaded for the test, the dialog's thread serving screen reads,
// and the message boxes of this thread recorded.
class VersalisTest {
 public:
  VersalisTest();
  VersalisFn entry = nullptr;
  harness::Workspace workspace;
  harness::MessageBoxRecorder boxes;
  harness::LibraryUnderTest dll{"Versalis.dll"};
  harness::ThreadCall dialog_thread;

  // Calls Versalis while `drive` acts on the dialog from another thread;
  // a dialog left open after drive() is closed (and reported).
  int call(HostCall& host, const std::function<void(HWND dialog)>& drive);
  // The screen under the dialog, read on the dialog's thread.
  std::optional<dib::PackedDib> capture(HWND dialog);
  // Waits (3 s at most) until the screen under the dialog satisfies ready.
  bool wait_for_screen(HWND dialog, const std::function<bool(const dib::PackedDib&)>& ready,
                       dib::PackedDib* out = nullptr);
  void screenshot(HWND dialog, const char* name);
};

// The dialog of this process once it is on screen; null after 30 s.
HWND wait_for_dialog();

}  // namespace vhost
