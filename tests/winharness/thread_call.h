// Runs work on one thread at the request of another: the thread that makes
// a ThreadCall serves the calls whenever it handles messages (a modal loop
// included), and call() waits until the work is done there. Tests that
// drive a dialog from a second thread use it for what must not run beside
// the dialog's own painting, such as reading the screen's pixels (two
// threads of one process doing both can deadlock under Wine).
#pragma once

#include <windows.h>

#include <functional>

#include "common/win/handles.h"

namespace harness {

class ThreadCall {
 public:
  ThreadCall();
  ThreadCall(const ThreadCall&) = delete;
  ThreadCall& operator=(const ThreadCall&) = delete;

  // Runs work on the thread that made this object; false when it could not
  // be reached.
  bool call(const std::function<void()>& work) const;

 private:
  static LRESULT CALLBACK procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp);
  win::Window window_;
};

}  // namespace harness
