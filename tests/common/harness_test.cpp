// The test harness's own checks: what it records and finds must be true, or
// every other Windows test would prove nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "common/win/handles.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"

namespace {

using harness::RecordedBox;

// While the recorder lives, each box is recorded as text and title. A queued answer is used by the
// next box. A box with no queued answer returns IDOK or IDYES, as the boxes around the queued IDNO
// show.
TEST(Harness, RecordsAndAnswersMessageBoxes) {
  harness::MessageBoxRecorder boxes;
  EXPECT_EQ(MessageBoxA(nullptr, "Texte", "Titre", MB_OK), IDOK);
  boxes.queue_answers({IDNO});
  EXPECT_EQ(MessageBoxA(nullptr, "Question ?", "", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Encore ?", "", MB_YESNO), IDYES);
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"Texte", "Titre"}, {"Question ?", ""}, {"Encore ?", ""}}));
}

TEST(Harness, RecordsTheBoxesOfAnotherThread) {
  std::vector<RecordedBox> seen;
  std::thread worker([&] {
    // The recorder is given the worker's own thread id. The list is copied out before the recorder
    // dies at the end of the lambda.
    harness::MessageBoxRecorder boxes(GetCurrentThreadId());
    MessageBoxA(nullptr, "depuis le fil", "", MB_OK);
    seen = boxes.boxes();
  });
  worker.join();
  EXPECT_EQ(seen, (std::vector<RecordedBox>{{"depuis le fil", ""}}));
}

struct ClickLog {
  std::vector<UINT> messages;
  POINT last{};
};

// Logs each button message and its client point in the ClickLog that GWLP_USERDATA points to. The
// short casts keep negative coordinates negative, and every message still goes to DefWindowProcA.
LRESULT CALLBACK logging_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  auto* log = reinterpret_cast<ClickLog*>(GetWindowLongPtrA(w, GWLP_USERDATA));
  if (log && (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP)) {
    log->messages.push_back(msg);
    log->last = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
  }
  return DefWindowProcA(w, msg, wp, lp);
}

TEST(Harness, FindsControlsByNameAndClicksThem) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = logging_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HarnessTestWindow";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassA(&wc);
  HWND top = CreateWindowExA(0, "HarnessTestWindow", "top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
  ASSERT_TRUE(top);
  HWND child = CreateWindowExA(0, "HarnessTestWindow", "child", WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, top, nullptr,
                               wc.hInstance, nullptr);
  // The child's name is a global atom stored in the window property Name, and find_control and
  // control_name find it by this. The atom is removed and deleted at the end.
  SetPropA(child, "Name", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GlobalAddAtomA("BQuitter"))));
  ClickLog log;
  SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));

  EXPECT_EQ(harness::find_control(top, "BQuitter"), child);
  EXPECT_EQ(harness::find_control(top, "BValider"), nullptr);
  EXPECT_EQ(harness::control_name(child), "BQuitter");

  // The 40 by 20 child is clicked at its centre, client point (20, 10). pump_until processes
  // messages until both button messages are logged or two seconds pass.
  harness::click(child);
  harness::pump_until([&] { return log.messages.size() == 2; }, std::chrono::seconds(2));
  EXPECT_EQ(log.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(log.last.x, 20);
  EXPECT_EQ(log.last.y, 10);

  GlobalDeleteAtom(static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropA(child, "Name"))));
  DestroyWindow(top);
}

TEST(Harness, CapturesWhatIsOnTheScreen) {
  win::Brush red(CreateSolidBrush(RGB(200, 10, 20)));
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HarnessRedWindow";
  wc.hbrBackground = red.get();
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(WS_EX_TOPMOST, "HarnessRedWindow", "", WS_POPUP | WS_VISIBLE, 100, 100, 60, 40, nullptr,
                           nullptr, wc.hInstance, nullptr);
  ASSERT_TRUE(w);
  UpdateWindow(w);
  // About 100 ms of message processing lets the window paint with its class brush before the
  // capture.
  harness::pump_for(std::chrono::milliseconds(100));
  auto shot = harness::capture_window(w);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 60);
  EXPECT_EQ(shot->height(), 40);
  // Pixels read back as Bgr, so RGB(200, 10, 20) becomes {20, 10, 200}.
  EXPECT_EQ(shot->get(30, 20), (dib::Bgr{20, 10, 200}));
  EXPECT_EQ(shot->get(0, 0), (dib::Bgr{20, 10, 200}));
  EXPECT_TRUE(harness::save_screenshot(w, "harness_red_rectangle"));
  DestroyWindow(w);
  UnregisterClassA("HarnessRedWindow", wc.hInstance);
}

// A window that paints itself in the colour it holds, and only when it
// gets WM_PAINT (no class brush, nothing erased).
LRESULT CALLBACK colour_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // Returning 1 reports the background as erased, so only the WM_PAINT fill below ever colours the
  // window.
  if (msg == WM_ERASEBKGND) return 1;
  if (msg != WM_PAINT) return DefWindowProcA(w, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  win::Brush fill(CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(w, GWLP_USERDATA))));
  FillRect(dc, &ps.rcPaint, fill.get());
  EndPaint(w, &ps);
  return 0;
}

HWND make_colour_window(COLORREF colour) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = colour_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "HarnessColourWindow";
  RegisterClassA(&wc);  // fails harmlessly when already registered
  HWND w = CreateWindowExA(WS_EX_TOPMOST, "HarnessColourWindow", "", WS_POPUP, 200, 150, 80, 60, nullptr, nullptr,
                           wc.hInstance, nullptr);
  // The colour is read at each paint, so changing it and invalidating the window changes what the
  // next paint draws.
  if (w) SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
  return w;
}

// A capture shows the window as painted: what it was asked to paint just
// before, on its own thread or another, is on the picture.
TEST(Harness, CapturesAWindowOnceItHasPainted) {
  constexpr COLORREF kBefore = RGB(20, 120, 40), kAfter = RGB(210, 60, 30);
  // One pass puts the window on this thread. The other has a second thread create it, pump its
  // messages until done is set, and then destroy it.
  for (const bool own_thread : {true, false}) {
    SCOPED_TRACE(own_thread ? "the window of this thread" : "the window of another thread");
    std::atomic<HWND> window{nullptr};
    std::atomic<bool> done{false};
    std::thread owner;
    if (own_thread) {
      window = make_colour_window(kBefore);
    } else {
      owner = std::thread([&] {
        window = make_colour_window(kBefore);
        while (!done) {
          MSG msg;
          while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
          MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        DestroyWindow(window);
      });
      harness::pump_until([&] { return window.load() != nullptr; }, std::chrono::seconds(5));
    }
    HWND w = window;
    ASSERT_TRUE(w);
    // SW_SHOWNA shows the window without activating it. Nothing forces a paint here, so the first
    // capture is right only if capture_window waits for the window to paint.
    ShowWindow(w, SW_SHOWNA);
    auto first = harness::capture_window(w);
    SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(kAfter));
    // FALSE leaves the background alone; the second capture must show kAfter, which only the paint
    // requested here draws.
    InvalidateRect(w, nullptr, FALSE);
    auto second = harness::capture_window(w);
    done = true;
    if (owner.joinable()) owner.join();
    // Each window is destroyed by the thread that created it.
    if (own_thread) DestroyWindow(w);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->get(40, 30), harness::bgr(kBefore));
    EXPECT_EQ(second->get(40, 30), harness::bgr(kAfter));
  }
}

}  // namespace
