/*
 * Drives the module's limits dialog from the test's own thread. DialogThread marks the thread that
 * builds it and installs a hook that blanks every mouse move on that thread not carrying the
 * driver's flag, so the real cursor cannot disturb the dialog. Its settle call posts a numbered
 * marker and pumps until the marker window has handled that number. Pointer posts mouse messages
 * to the window the system would pick, then settles before returning. park pins the real cursor to
 * a fixed client point, and type_on_keypad clicks keypad keys by control name.
 */
#include "tests/drilledlens/limits_driver.h"

#include <gtest/gtest.h>

#include "tests/drilledlens/rudevi_host.h"
#include "tests/winharness/desktop.h"

namespace limitstest {
namespace {

// The wParam of this message carries the sequence number from settle, which procedure stores in
// handled_.
constexpr UINT kMarker = WM_APP + 7;
// Marks the driver's moves (a button no control of ours reads).
constexpr WPARAM kDriverMove = MK_XBUTTON2;
constexpr char kMarkerClass[] = "LimitsTestMarker";

bool contains(HWND w, POINT screen) {
  RECT r{};
  GetWindowRect(w, &r);
  return PtInRect(&r, screen) != FALSE;
}

// The topmost visible, enabled window under the point among the children
// of `parent`, depth first; null when none.
HWND child_at(HWND parent, POINT screen) {
  // GW_CHILD gives the topmost child first and GW_HWNDNEXT walks down the z-order, so the first
  // match is the topmost; the search then descends into it and returns that child itself when none
  // of its children match.
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsWindowVisible(c) || !IsWindowEnabled(c) || !contains(c, screen)) continue;
    HWND inner = child_at(c, screen);
    return inner ? inner : c;
  }
  return nullptr;
}

std::string key_name(char key) {
  if (key == '.') return "Button11";
  if (key == 'C') return "BEffacer";
  // For example, '7' gives Button7 and '0' gives Button10.
  return "Button" + std::to_string(key == '0' ? 10 : key - '0');
}

}  // namespace

DialogThread::DialogThread() : thread_id_(GetCurrentThreadId()) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DialogThread::procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kMarkerClass;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  marker_.reset(CreateWindowExA(0, kMarkerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr));
  // The pointer is stored after creation, so procedure checks for null before using it.
  SetWindowLongPtrA(marker_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  moves_.reset(SetWindowsHookExA(WH_GETMESSAGE, &DialogThread::moves_hook, nullptr, thread_id_));
}

LRESULT CALLBACK DialogThread::moves_hook(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION) {
    auto* msg = reinterpret_cast<MSG*>(lp);
    // A move is turned into WM_NULL rather than dropped, so the message is still consumed but
    // nothing reacts to it.
    if (msg->message == WM_MOUSEMOVE && !(msg->wParam & kDriverMove)) msg->message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK DialogThread::procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kMarker) {
    auto* self = reinterpret_cast<DialogThread*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (self) self->handled_ = static_cast<long>(wp);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

bool DialogThread::settle(std::chrono::milliseconds timeout) const {
  // Posted messages on one thread are handled in order, so once handled_ reaches n, every message
  // posted earlier, such as the pointer's, has been handled.
  const long n = ++posted_;
  PostMessageA(marker_.get(), kMarker, static_cast<WPARAM>(n), 0);
  return harness::pump_until([&] { return handled_ >= n; }, timeout);
}

HWND Pointer::target(int x, int y) const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // While a window holds the capture, it gets the message, as the system would route it.
  if (GetGUIThreadInfo(thread_.id(), &info) && info.hwndCapture) return info.hwndCapture;
  POINT screen{x, y};
  ClientToScreen(form_, &screen);
  HWND w = child_at(form_, screen);
  return w ? w : form_;
}

void Pointer::send(UINT msg, WPARAM held, int x, int y) {
  HWND to = target(x, y);
  POINT at{x, y};
  // x and y are in the form's client coordinates; the message needs the target's.
  MapWindowPoints(form_, to, &at, 1);
  PostMessageA(to, msg, held | (msg == WM_MOUSEMOVE ? kDriverMove : 0), MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(thread_.settle()) << "the dialog did not handle the pointer";
}

void Pointer::move(int x, int y) { send(WM_MOUSEMOVE, held_, x, y); }

void Pointer::press(int x, int y, bool right) {
  held_ = right ? MK_RBUTTON : MK_LBUTTON;
  send(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, held_, x, y);
}

void Pointer::release(int x, int y, bool right) {
  // Cleared first, so the release and any later moves carry no held button.
  held_ = 0;
  send(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, x, y);
}

void Pointer::park() {
  POINT screen = kParked;
  ClientToScreen(form_, &screen);
  // Under Wine the display can report an older place of the pointer late,
  // which the system then takes for the pointer's; and the system moves the
  // display's pointer only when it believes it elsewhere. The pointer goes
  // next to the corner and then into it, until the place holds.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  for (;;) {
    SetCursorPos(screen.x - 1, screen.y - 1);
    SetCursorPos(screen.x, screen.y);
    thread_.settle();
    const bool held = harness::pump_until(
        [&] {
          const POINT p = pointer_on(form_);
          return p.x == kParked.x && p.y == kParked.y;
        },
        300ms);
    if (held) {
      // A late report can still move the pointer back, so the place is checked once more after a
      // pause.
      harness::pump_for(150ms);
      const POINT p = pointer_on(form_);
      if (p.x == kParked.x && p.y == kParked.y) return;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  ADD_FAILURE() << "the pointer did not stay in the corner";
}

POINT pointer_on(HWND form) {
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(form, &p);
  return p;
}

KeypadSeen type_on_keypad(const std::string& keys, harness::Where where) {
  HARNESS_TRACE(where);
  KeypadSeen seen;
  HWND keypad = rudevitest::wait_for_window("Num");
  EXPECT_TRUE(keypad) << "no keypad";
  if (!keypad) return seen;
  seen.title = harness::window_text(harness::named_control(keypad, "ZoneB", where));
  seen.opened = harness::window_text(harness::named_control(keypad, "Label1", where));
  // Each key is clicked in order, then BValider closes the keypad; the title and label are read
  // before typing.
  for (char k : keys) harness::click_named(keypad, key_name(k), where);
  harness::click_named(keypad, "BValider", where);
  EXPECT_TRUE(rudevitest::wait_until_gone(keypad)) << "the keypad is still open";
  return seen;
}

}  // namespace limitstest
