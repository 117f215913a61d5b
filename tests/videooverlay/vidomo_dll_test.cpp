// Vidomo.dll as a host uses it: entries found by name, a host window, and
// the fake capture driver recording what the library sends its windows.
#include <windows.h>

#include <vfw.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/win/handles.h"
#include "tests/videooverlay/fake_driver.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/workspace.h"

namespace {

using Open = HWND(__stdcall*)(HWND, int, int, int, int, int);
using Handle = unsigned char(__stdcall*)(HWND);
using SaveFrame = unsigned char(__stdcall*)(HWND, const char*);
// The same entries read as 32-bit results, to see the whole register.
using HandleWide = DWORD(__stdcall*)(HWND);

// One message as the capture window received it; a pointer argument is
// shown as 1 when one was given.
struct Sent {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  // Compares all three fields; gtest needs this to compare whole vectors of Sent in EXPECT_EQ.
  friend bool operator==(const Sent& a, const Sent& b) {
    return a.message == b.message && a.wparam == b.wparam && a.lparam == b.lparam;
  }
};

// Gives readable names only for the messages these tests expect; anything else prints as "other".
const char* message_name(UINT m) {
  switch (m) {
    case FAKECAP_CREATE:
      return "create";
    case WM_DESTROY:
      return "WM_DESTROY";
    case WM_CAP_DRIVER_CONNECT:
      return "DRIVER_CONNECT";
    case WM_CAP_DRIVER_DISCONNECT:
      return "DRIVER_DISCONNECT";
    case WM_CAP_DRIVER_GET_CAPS:
      return "DRIVER_GET_CAPS";
    case WM_CAP_SET_OVERLAY:
      return "SET_OVERLAY";
    case WM_CAP_GRAB_FRAME_NOSTOP:
      return "GRAB_FRAME_NOSTOP";
    case WM_CAP_FILE_SAVEDIBA:
      return "FILE_SAVEDIBA";
    case WM_CAP_DLG_VIDEOFORMAT:
      return "DLG_VIDEOFORMAT";
    case WM_CAP_DLG_VIDEOSOURCE:
      return "DLG_VIDEOSOURCE";
    default:
      return "other";
  }
}

// Lets gtest print Sent values in failure messages, such as SET_OVERLAY(1, 0).
std::ostream& operator<<(std::ostream& os, const Sent& s) {
  return os << message_name(s.message) << "(" << s.wparam << ", " << s.lparam << ")";
}

// sent() collapses any non-null pointer argument to this value, so expectations never depend on
// buffer addresses.
constexpr LPARAM kPointer = 1;
// The capabilities request must carry the size of CAPDRIVERCAPS as its wparam.
constexpr WPARAM kCapsSize = sizeof(CAPDRIVERCAPS);

const Sent kConnect0{WM_CAP_DRIVER_CONNECT, 0, 0};
const Sent kGetCaps{WM_CAP_DRIVER_GET_CAPS, kCapsSize, kPointer};
// For SET_OVERLAY, a wparam of 1 turns the overlay on and 0 turns it off.
const Sent kOverlayOn{WM_CAP_SET_OVERLAY, 1, 0};
const Sent kOverlayOff{WM_CAP_SET_OVERLAY, 0, 0};
const Sent kDisconnect{WM_CAP_DRIVER_DISCONNECT, 0, 0};
const Sent kGrab{WM_CAP_GRAB_FRAME_NOSTOP, 0, 0};
const Sent kDestroyed{WM_DESTROY, 0, 0};
const Sent kFormatDialog{WM_CAP_DLG_VIDEOFORMAT, 0, 0};
const Sent kSourceDialog{WM_CAP_DLG_VIDEOSOURCE, 0, 0};

// The first field is TRUE in every driver made here. The other three follow the same overlay,
// source, format order as the arguments.
FakeCapDriver driver(bool overlay, bool source, bool format) { return FakeCapDriver{TRUE, overlay, source, format}; }

class HostWindow {
 public:
  // A visible top-level 800 by 600 window with the default procedure, used as the parent of every
  // capture window the library opens.
  HostWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "VidomoTestHost";
    RegisterClassA(&wc);  // already there after the first test
    window_.reset(CreateWindowExA(0, "VidomoTestHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                  nullptr, nullptr, wc.hInstance, nullptr));
  }
  HWND get() const { return window_.get(); }

 private:
  win::Window window_;
};

class VidomoDll : public ::testing::Test {
 protected:
  // Declared in this order so the host window (and the capture windows in
  // it) goes before the libraries are unloaded.
  harness::LibraryUnderTest dll{"Vidomo.dll"};
  // Members are built in declaration order, so Vidomo.dll is already loaded when this looks for
  // the avicap32.dll that it brought in.
  overlay_test::FakeCaptureDriver fake;
  HostWindow host;
  // Records any message box shown during the test; TearDown fails the test if one appeared.
  harness::MessageBoxRecorder boxes;

  Open open_overlay = nullptr;
  Handle close_overlay = nullptr, freeze = nullptr, unfreeze = nullptr, video_ajust = nullptr, image_ajust = nullptr;
  SaveFrame save_frame = nullptr;

  // The assertions stop a test before any export is called. fake.reset() gives each test the
  // default configuration and an empty log, so indices into fake.calls() start with that test's
  // own calls.
  void SetUp() override {
    ASSERT_TRUE(dll.loaded());
    ASSERT_TRUE(fake.loaded()) << "avicap32.dll is not the fake (" << fake.path()
                               << "); run with WINEDLLOVERRIDES=avicap32=n";
    ASSERT_TRUE(host.get());
    fake.reset();
    open_overlay = dll.entry<Open>("Open_Overlay");
    close_overlay = dll.entry<Handle>("Close_Overlay");
    freeze = dll.entry<Handle>("Freeze_Overlay");
    unfreeze = dll.entry<Handle>("Unfreeze_Overlay");
    save_frame = dll.entry<SaveFrame>("Save_Frame");
    video_ajust = dll.entry<Handle>("Video_Ajust");
    image_ajust = dll.entry<Handle>("Image_Ajust");
  }

  // Any message box the library showed fails the test, and its contents are listed in the failure
  // message.
  void TearDown() override { EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes()); }

  // Starts from a value-initialized config, so drivers not listed keep zeroed entries, and any
  // earlier refusals are replaced.
  void configure(std::initializer_list<std::pair<int, FakeCapDriver>> drivers) {
    FakeCapConfig config{};
    for (const auto& [index, d] : drivers) config.drivers[index] = d;
    fake.configure(config);
  }
  // Driver 0 with every ability, plus the four refusals. Because it replaces the whole
  // configuration, tests that need a different driver 0 set it again afterwards.
  FakeCapConfig with_refusals(bool window, bool disconnect, bool grab, bool save) {
    FakeCapConfig config{};
    config.drivers[0] = driver(true, true, true);
    config.refuse_window = window;
    config.refuse_disconnect = disconnect;
    config.refuse_grab = grab;
    config.refuse_save = save;
    return config;
  }

  // Opens on a driver, then forgets what the opening sent.
  HWND open_on(int index) {
    // Always opens at 10, 20 with size 320 by 240 and expects a window. The log is then cleared so
    // sent() shows only what the test does next.
    HWND window = open_overlay(host.get(), 10, 20, 320, 240, index);
    EXPECT_TRUE(window);
    clear_log();
    return window;
  }
  // Only remembers how long the fake's log is now. After fake.reset() the tests call this again so
  // the start lines up with the emptied log.
  void clear_log() { log_start_ = fake.calls().size(); }

  // The messages each window received since the last clear_log().
  std::vector<Sent> sent(HWND window = nullptr) const {
    // Creation records are left out. A null window means every window. GET_CAPS and FILE_SAVEDIBA
    // carry pointers, so for example {GET_CAPS, size, 0x0019f2a0} becomes {GET_CAPS, size, 1}.
    std::vector<Sent> result;
    const auto calls = fake.calls();
    for (std::size_t i = log_start_; i < calls.size(); ++i) {
      const FakeCapCall& c = calls[i];
      if (c.message == FAKECAP_CREATE || (window && c.window != window)) continue;
      const bool pointer = c.message == WM_CAP_DRIVER_GET_CAPS || c.message == WM_CAP_FILE_SAVEDIBA;
      result.push_back({c.message, c.wparam, pointer ? (c.lparam ? kPointer : 0) : c.lparam});
    }
    return result;
  }
  // The raw records since clear_log(), including creations and text, for the fields that sent()
  // drops.
  std::vector<FakeCapCall> calls_since_clear() const {
    const auto calls = fake.calls();
    return {calls.begin() + static_cast<std::ptrdiff_t>(log_start_), calls.end()};
  }

  // A handle that was a capture window and is no more.
  HWND dead_window() {
    // The driver makes the window and it is destroyed at once. Clearing the log afterwards hides
    // its creation and WM_DESTROY from what follows.
    HWND window = fake.create_window(host.get(), 0, 0, 10, 10);
    DestroyWindow(window);
    clear_log();
    return window;
  }

  // Every descendant of the host window, gathered through a capture-less lambda that converts to
  // the plain callback pointer.
  std::vector<HWND> children() const {
    std::vector<HWND> result;
    EnumChildWindows(
        host.get(),
        [](HWND child, LPARAM out) {
          reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&result));
    return result;
  }

 private:
  std::size_t log_start_ = 0;
};

TEST_F(VidomoDll, TheFakeDriverIsTheOneLoaded) {
  // SetUp found its test exports; Wine names even its own replacement after
  // a file it found, so the path alone would prove nothing.
  const std::string expected = harness::bin_dir() + "\\avicap32.dll";
  // The path is compared without regard to case.
  EXPECT_EQ(lstrcmpiA(fake.path().c_str(), expected.c_str()), 0) << fake.path();
  for (const char* name : {"Open_Overlay", "Close_Overlay", "Freeze_Overlay", "Unfreeze_Overlay", "Save_Frame",
                           "Video_Ajust", "Image_Ajust"}) {
    // Each entry must be exported under exactly this name.
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
}

TEST_F(VidomoDll, OpenOverlayMakesALiveChildWindow) {
  configure({{3, driver(true, false, false)}});
  HWND window = open_overlay(host.get(), 10, 20, 320, 240, 3);
  ASSERT_TRUE(window);

  const auto calls = fake.calls();
  ASSERT_FALSE(calls.empty());
  // SetUp emptied the log, so the first record is this window's creation.
  const FakeCapCall& create = calls.front();
  EXPECT_EQ(create.message, FAKECAP_CREATE);
  EXPECT_EQ(create.window, window);
  EXPECT_TRUE(create.has_text);
  // The window was given a text, and that text is empty.
  EXPECT_STREQ(create.text, "");
  EXPECT_EQ(create.style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(create.x, 10);
  EXPECT_EQ(create.y, 20);
  EXPECT_EQ(create.width, 320);
  EXPECT_EQ(create.height, 240);
  EXPECT_EQ(create.parent, host.get());
  EXPECT_EQ(create.id, 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{{WM_CAP_DRIVER_CONNECT, 3, 0}, kGetCaps, kOverlayOn}));

  // The window it leaves: a visible child at the given place, live on driver 3.
  EXPECT_EQ(GetParent(window), host.get());
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetDlgCtrlID(window), 1);
  RECT r;
  GetWindowRect(window, &r);
  // Converts the window's screen rectangle to the host's client coordinates, so it compares
  // directly with the 10, 20, 320, 240 that were passed in.
  MapWindowPoints(nullptr, host.get(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 320);
  EXPECT_EQ(r.bottom - r.top, 240);
  const auto state = fake.state(window);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->driver, 3);
  EXPECT_TRUE(state->overlay);
  UpdateWindow(host.get());
  harness::save_screenshot(host.get(), "vidomo_open_overlay");
}

TEST_F(VidomoDll, OpenOverlayWithoutAnOverlayOpensWithoutLivePicture) {
  configure({{0, driver(false, true, true)}});
  HWND window = open_overlay(host.get(), 0, 0, 100, 80, 0);
  ASSERT_TRUE(window);
  // No SET_OVERLAY is sent to a driver without an overlay, and the window stays open.
  EXPECT_EQ(sent(window), (std::vector<Sent>{kConnect0, kGetCaps}));
  const auto state = fake.state(window);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->driver, 0);
  EXPECT_FALSE(state->overlay);
}

TEST_F(VidomoDll, OpenOverlayOnAMissingDriverLeavesNoWindow) {
  configure({{0, driver(true, true, true)}});
  // Only driver 0 exists here, so each index fails to connect. Cast to WPARAM, -1 arrives with
  // every bit set.
  for (int index : {1, 9, 10, -1}) {
    SCOPED_TRACE(index);
    clear_log();
    EXPECT_EQ(open_overlay(host.get(), 0, 0, 100, 80, index), nullptr);
    const auto calls = calls_since_clear();
    ASSERT_FALSE(calls.empty());
    // Open returned null, but the creation record still holds the handle, and sent() filters by it
    // even after the window is gone.
    HWND made = calls.front().window;
    ASSERT_TRUE(made) << "the capture window was not even created";
    EXPECT_FALSE(IsWindow(made)) << "the unconnected capture window was left behind";
    EXPECT_EQ(sent(made), (std::vector<Sent>{{WM_CAP_DRIVER_CONNECT, static_cast<WPARAM>(index), 0}, kDestroyed}));
  }
  EXPECT_TRUE(children().empty());
}

TEST_F(VidomoDll, OpenOverlayWhenNoWindowCanBeMade) {
  // The creation is refused, so the log holds just the creation record and no messages.
  fake.configure(with_refusals(true, false, false, false));
  EXPECT_EQ(open_overlay(host.get(), 0, 0, 100, 80, 0), nullptr);
  const auto calls = fake.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].message, FAKECAP_CREATE);
  // Without a parent window a child cannot exist either.
  fake.reset();
  EXPECT_EQ(open_overlay(nullptr, 0, 0, 100, 80, 0), nullptr);
  // sent() leaves out creation records, so this checks only that no message reached any window.
  EXPECT_TRUE(sent().empty());
}

TEST_F(VidomoDll, CloseOverlayTurnsOffDisconnectsAndDestroys) {
  HWND window = open_on(0);
  EXPECT_EQ(close_overlay(window), 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kDisconnect, kDestroyed}));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(children().empty());
}

TEST_F(VidomoDll, CloseOverlayDestroysItsWindowEvenWhenTheDriverHoldsOn) {
  HWND window = open_on(0);
  // The refusal is set after opening, so the earlier connection went through.
  fake.configure(with_refusals(false, true, false, false));
  // The disconnect fails and the result is 0, but the library destroys a window it opened anyway.
  EXPECT_EQ(close_overlay(window), 0);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kDisconnect, kDestroyed}));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(VidomoDll, CloseOverlayLeavesAWindowItDidNotOpenWhileItsDriverHoldsOn) {
  // The driver makes this window directly, so the library did not open it.
  HWND window = fake.create_window(host.get(), 0, 0, 50, 50);
  ASSERT_TRUE(window);
  fake.configure(with_refusals(false, true, false, false));
  clear_log();
  // Never connected: the disconnection fails and the window is not ours.
  EXPECT_EQ(close_overlay(window), 0);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kDisconnect}));
  EXPECT_TRUE(IsWindow(window));
  // Once it lets go, the window is destroyed as before.
  fake.reset();
  // Connecting it by hand lets the following disconnect succeed.
  SendMessageA(window, WM_CAP_DRIVER_CONNECT, 0, 0);
  clear_log();
  EXPECT_EQ(close_overlay(window), 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kDisconnect, kDestroyed}));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(VidomoDll, CloseOverlayOnAHandleThatIsNoWindow) {
  HWND other = fake.create_window(host.get(), 0, 0, 50, 50);
  HWND dead = dead_window();
  // Neither a destroyed handle nor null gets any message, and both give 0.
  EXPECT_EQ(close_overlay(dead), 0);
  EXPECT_EQ(close_overlay(nullptr), 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(IsWindow(other));
}

TEST_F(VidomoDll, FreezeOverlayStopsTheLivePictureOnAGrabbedFrame) {
  HWND window = open_on(0);
  EXPECT_EQ(freeze(window), 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kGrab}));
  const auto state = fake.state(window);
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->overlay);
  // Exactly one frame was grabbed, and the window stays on driver 0.
  EXPECT_EQ(state->frames_grabbed, 1);
  EXPECT_EQ(state->driver, 0);
}

TEST_F(VidomoDll, FreezeOverlayIsTrueWhateverTheWindowAnswers) {
  // Opens on a driver with no overlay. with_refusals overwrites driver 0, so it is set back to the
  // same driver before the grab is refused.
  configure({{0, driver(false, false, false)}});
  HWND window = open_on(0);
  FakeCapConfig config = with_refusals(false, false, true, false);
  config.drivers[0] = driver(false, false, false);
  fake.configure(config);
  EXPECT_EQ(freeze(window), 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOff, kGrab}));
  clear_log();
  // Even a handle that is no window gives 1, and nothing is sent.
  EXPECT_EQ(freeze(dead_window()), 1);
  EXPECT_TRUE(sent().empty());
}

TEST_F(VidomoDll, UnfreezeOverlayTurnsTheLivePictureBackOn) {
  HWND window = open_on(0);
  // Freezing first turns the overlay off, so unfreeze has something to turn back on.
  freeze(window);
  clear_log();
  EXPECT_EQ(unfreeze(window), 1);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOn}));
  const auto state = fake.state(window);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->overlay);
}

TEST_F(VidomoDll, UnfreezeOverlayFailsWithoutAnOverlayOrAWindow) {
  configure({{0, driver(false, true, true)}});
  HWND window = open_on(0);
  // The driver has no overlay: SET_OVERLAY is still sent, but it is refused, so the result is 0.
  EXPECT_EQ(unfreeze(window), 0);
  EXPECT_EQ(sent(window), (std::vector<Sent>{kOverlayOn}));
  clear_log();
  EXPECT_EQ(unfreeze(dead_window()), 0);
  EXPECT_TRUE(sent().empty());
}

// The driver has only a source dialog, so the expected results are freeze 1, unfreeze 0, format
// dialog 0 and source dialog 1. Reading them as DWORDs also checks that the upper three bytes are
// zero.
TEST_F(VidomoDll, BooleansFillTheWholeResultRegister) {
  configure({{0, driver(false, true, false)}});
  HWND window = open_on(0);
  const auto freeze_wide = dll.entry<HandleWide>("Freeze_Overlay");
  const auto unfreeze_wide = dll.entry<HandleWide>("Unfreeze_Overlay");
  const auto video_wide = dll.entry<HandleWide>("Video_Ajust");
  const auto image_wide = dll.entry<HandleWide>("Image_Ajust");
  EXPECT_EQ(freeze_wide(window), 1u);
  EXPECT_EQ(unfreeze_wide(window), 0u);
  EXPECT_EQ(video_wide(window), 0u);
  EXPECT_EQ(image_wide(window), 1u);
}

TEST_F(VidomoDll, SaveFrameWritesTheFrameTheWindowHolds) {
  harness::Workspace ws;
  HWND window = open_on(0);
  freeze(window);
  clear_log();
  const std::string path = ws.path("IMAGES\\capture.bmp");
  EXPECT_EQ(save_frame(window, path.c_str()), 1);
  const auto calls = calls_since_clear();
  ASSERT_EQ(calls.size(), 1u);
  // The raw record is used so the path text can be checked; sent() reduces it to a pointer flag.
  EXPECT_EQ(calls[0].message, static_cast<UINT>(WM_CAP_FILE_SAVEDIBA));
  EXPECT_EQ(calls[0].wparam, 0u);
  EXPECT_STREQ(calls[0].text, path.c_str());
  const auto file = ws.read("IMAGES\\capture.bmp");
  ASSERT_TRUE(file);
  const auto picture = bmp::read(*file);
  ASSERT_TRUE(picture);
  // The test expects the fake's frame to come out as a 4 by 2 picture.
  EXPECT_EQ(picture->width(), 4);
  EXPECT_EQ(picture->height(), 2);
  // Saving does not touch the frozen state; a live window saves too.
  EXPECT_FALSE(fake.state(window)->overlay);
  unfreeze(window);
  EXPECT_EQ(save_frame(window, ws.path("IMAGES\\live.bmp").c_str()), 1);
  EXPECT_TRUE(ws.exists("IMAGES\\live.bmp"));
  // Both saves count, the frozen one and the live one.
  EXPECT_EQ(fake.state(window)->frames_saved, 2);
}

TEST_F(VidomoDll, SaveFrameFailures) {
  harness::Workspace ws;
  HWND window = open_on(0);
  fake.configure(with_refusals(false, false, false, true));
  EXPECT_EQ(save_frame(window, ws.path("IMAGES\\refused.bmp").c_str()), 0);
  // A refused save still sends the message with its path pointer, and no file appears.
  EXPECT_EQ(sent(window), (std::vector<Sent>{{WM_CAP_FILE_SAVEDIBA, 0, kPointer}}));
  EXPECT_FALSE(ws.exists("IMAGES\\refused.bmp"));
  fake.reset();
  clear_log();
  // A null path and a dead handle are both turned down without any message.
  EXPECT_EQ(save_frame(window, nullptr), 0);
  EXPECT_EQ(save_frame(dead_window(), ws.path("IMAGES\\dead.bmp").c_str()), 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(ws.exists("IMAGES\\dead.bmp"));
}

TEST_F(VidomoDll, DriverDialogsAreOfferedOnlyWhenTheDriverHasThem) {
  struct Row {
    const char* name;
    FakeCapDriver driver;
    unsigned char video;
    unsigned char image;
  };
  // Video_Ajust opens the format dialog and Image_Ajust opens the source dialog, each only when
  // the driver's matching flag is set.
  const Row rows[] = {
      {"both", driver(false, true, true), 1, 1},
      {"format only", driver(true, false, true), 1, 0},
      {"source only", driver(true, true, false), 0, 1},
      {"none", driver(true, false, false), 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    configure({{0, row.driver}});
    HWND window = open_on(0);
    EXPECT_EQ(video_ajust(window), row.video);
    // The capabilities are read on every call, before any dialog.
    auto expected = row.video ? std::vector<Sent>{kGetCaps, kFormatDialog} : std::vector<Sent>{kGetCaps};
    EXPECT_EQ(sent(window), expected);
    clear_log();
    EXPECT_EQ(image_ajust(window), row.image);
    expected = row.image ? std::vector<Sent>{kGetCaps, kSourceDialog} : std::vector<Sent>{kGetCaps};
    EXPECT_EQ(sent(window), expected);
    // Each row closes its window; sent(window) filters by handle, so earlier rows do not leak into
    // later ones.
    close_overlay(window);
  }
}

TEST_F(VidomoDll, DriverDialogsFollowEachWindowsOwnDriver) {
  // The format dialog on driver 0 only, the source dialog on driver 1 only.
  configure({{0, driver(true, false, true)}, {1, driver(true, true, false)}});
  HWND first = open_on(0);
  HWND second = open_on(1);
  EXPECT_EQ(video_ajust(first), 1);
  EXPECT_EQ(image_ajust(first), 0);
  EXPECT_EQ(video_ajust(second), 0);
  EXPECT_EQ(image_ajust(second), 1);
  // Each window's log holds what both exports sent to it: its own capability reads, and a dialog
  // only where its own driver has one.
  EXPECT_EQ(sent(first), (std::vector<Sent>{kGetCaps, kFormatDialog, kGetCaps}));
  EXPECT_EQ(sent(second), (std::vector<Sent>{kGetCaps, kGetCaps, kSourceDialog}));
}

TEST_F(VidomoDll, DriverDialogsOnAHandleThatIsNoWindow) {
  HWND dead = dead_window();
  EXPECT_EQ(video_ajust(dead), 0);
  EXPECT_EQ(image_ajust(dead), 0);
  EXPECT_TRUE(sent().empty());
}

TEST_F(VidomoDll, DriverDialogsOnAWindowWithoutDriver) {
  HWND window = fake.create_window(host.get(), 0, 0, 50, 50);
  clear_log();
  // Never connected: the window cannot tell its driver's abilities.
  EXPECT_EQ(video_ajust(window), 0);
  EXPECT_EQ(image_ajust(window), 0);
  // The window still gets both capability requests, but with no driver it gives 0 for both.
  EXPECT_EQ(sent(window), (std::vector<Sent>{kGetCaps, kGetCaps}));
}

TEST_F(VidomoDll, ALiveFrozenLiveSession) {
  harness::Workspace ws;
  HWND window = open_overlay(host.get(), 100, 50, 592, 496, 0);
  ASSERT_TRUE(window);
  EXPECT_TRUE(fake.state(window)->overlay);
  EXPECT_EQ(freeze(window), 1);
  EXPECT_FALSE(fake.state(window)->overlay);
  EXPECT_EQ(save_frame(window, ws.path("IMAGES\\photo.bmp").c_str()), 1);
  EXPECT_EQ(unfreeze(window), 1);
  EXPECT_TRUE(fake.state(window)->overlay);
  EXPECT_EQ(close_overlay(window), 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(ws.exists("IMAGES\\photo.bmp"));
}

}  // namespace
