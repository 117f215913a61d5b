// Driving the technical limits dialog from a second thread as the optician
// drives it: the pointer's presses, moves and releases go to the window the
// system would give them (the one holding the capture, or else the topmost
// visible and enabled child under the point, so an enabled zone takes them
// and a disabled one lets them through to the photo); the keypads are typed
// on; and the driver waits until the dialog's thread has handled what was
// posted.
//
// The moves the system makes of its own (when the dialog moves the real
// pointer, when a window appears or goes) reach the dialog's thread late
// under Wine, from places the test has left: they are kept from the dialog,
// so that what it draws follows the driver's hand alone. Where the dialog
// puts the real pointer is read from the system.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "common/win/handles.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/thread_call.h"

namespace limitstest {

using namespace std::chrono_literals;

// Made on the dialog's thread.
class DialogThread {
 public:
  DialogThread();
  DialogThread(const DialogThread&) = delete;
  DialogThread& operator=(const DialogThread&) = delete;

  DWORD id() const { return thread_id_; }
  // From another thread: waits until the dialog's thread has handled every
  // message posted to it before; false after the timeout.
  bool settle(std::chrono::milliseconds timeout = 15s) const;
  // Runs work on the dialog's thread between its messages (screen reads,
  // the module's state).
  bool call(const std::function<void()>& work) const { return call_.call(work); }

 private:
  static LRESULT CALLBACK procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK moves_hook(int code, WPARAM wp, LPARAM lp);

  DWORD thread_id_;
  win::Hook moves_;
  win::Window marker_;
  mutable std::atomic<long> posted_{0};
  std::atomic<long> handled_{0};
  harness::ThreadCall call_;
};

// The pointer over a form of the dialog's thread, in the form's client
// pixels.
class Pointer {
 public:
  Pointer(HWND form, const DialogThread& thread) : form_(form), thread_(thread) {}

  void move(int x, int y);
  void press(int x, int y, bool right = false);
  void release(int x, int y, bool right = false);
  void click(int x, int y) {
    press(x, y);
    release(x, y);
  }
  // The window a press at the point goes to now.
  HWND target(int x, int y) const;
  // Puts the real pointer at kParked, away from every place the dialog puts
  // it, so that a move of it by the dialog shows.
  void park();

 private:
  void send(UINT msg, WPARAM held, int x, int y);

  HWND form_;
  const DialogThread& thread_;
  WPARAM held_ = 0;
};

// Where Pointer::park() leaves the pointer: the bottom-right corner.
inline constexpr POINT kParked{799, 599};

// Where the pointer is, in the form's client pixels.
POINT pointer_on(HWND form);

// Types the keys on the next keypad to open ('.' the decimal key, 'C' the
// clear key) and validates; the title and the display it opened with.
struct KeypadSeen {
  std::string title;
  std::string opened;
};
KeypadSeen type_on_keypad(const std::string& keys, harness::Where where = harness::Where::here());

}  // namespace limitstest
