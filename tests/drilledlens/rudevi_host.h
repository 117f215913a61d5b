// Rudevi.dll as the host uses it: loaded afresh from the build's bin folder
// for each call, VerresRudevi found by name and called on the test's thread
// (where the dialog runs modally and where message boxes are recorded and
// answered), while another thread drives the main form by its controls'
// names as the optician would; then the library is freed.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/packed_dib.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace rudevitest {

using namespace std::chrono_literals;

using VerresRudeviFn = void(__stdcall*)(int, int, int, int, int, int, int, float, int, int, int, int, int, int, int);

// The arguments of one call.
struct Call {
  int chainShopFlag = 0;
  int pupil1X = 200;
  int pupil1Y = 240;
  int pupil2X = 390;
  int pupil2Y = 240;
  int spacing = 30;
  float mmPerPixel = 0.25f;
  std::array<int, 5> madeToMeasure{0, 28, 0, 18, 70};
  int languageIndex = 0;
  int fitMode = 0;
};

// What a call left behind.
struct Outcome {
  bool formShown = false;
  bool libraryLoaded = false;           // Rudevi.dll itself
  bool librariesFreedOnReturn = false;  // Omnexa, Tracol and filter gone when the entry returned
  std::vector<harness::RecordedBox> boxes;
};

// The main form, or another top-level window of this process, by component
// name, once it is on screen (null after the timeout).
HWND wait_for_window(const std::string& name, std::chrono::milliseconds timeout = 10s);
// Waits until the window is gone.
bool wait_until_gone(HWND window, std::chrono::milliseconds timeout = 10s);

// Loads Rudevi.dll, calls VerresRudevi and frees the library. `drive` gets
// the main form once it is on screen and must make it close; a form still
// open after `drive` fails the test and is closed.
Outcome call_rudevi(const Call& call, const std::function<void(HWND form)>& drive);
// The same through an entry of a library the caller keeps loaded.
Outcome call_entry(VerresRudeviFn entry, const Call& call, const std::function<void(HWND form)>& drive);

// Whether Omnexa, filter and Tracol are all loaded in this process.
bool libraries_loaded();

// Clicks a control of the window by name; fails the test at the caller's
// line when there is none.
void click_control(HWND root, const std::string& name, harness::Where where = harness::Where::here());
using harness::caption_of;

// Leaves through the quit button and the confirmation's leave button;
// the confirmation's message. Failures name the caller's line.
std::string quit_and_confirm(HWND form, harness::Where where = harness::Where::here());

// In chain-shop mode the main form opens the technical limits dialog as
// soon as it shows: waits for it and leaves it through its own button.
void leave_limits_dialog(harness::Where where = harness::Where::here());

// A catalogue file naming brand n "Marque <n>" for the listed brands.
std::string catalogue_text(std::initializer_list<int> brands, const std::string& prefix = "Marque ");

// The test photo: one colour, with pure black at (10, 20) and pure white at
// (30, 40) (from the top), which the cleaning turns into 5,5,5 and 254,254,247.
dib::PackedDib marked_photo();
inline constexpr std::uint32_t kPhotoColour = 0x406080;

}  // namespace rudevitest
