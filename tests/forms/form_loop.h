// Driving forms on the test's own thread through the layer's message loop,
// so that the pre-translation chain (key preview, dialog keys, MDI keys)
// sees the posted keys as in a program or a modal show.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

namespace probe {

// Runs forms::run_messages_until until pred() holds or the time is up;
// pred()'s last answer. A WM_QUIT that ends the loop is posted again.
bool loop_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout);
// Runs the loop for a while.
void loop_for(std::chrono::milliseconds duration);

// Keys held down for this thread while the guard lives: posted key
// messages do not change the state that GetKeyState reads.
class HeldKeys {
 public:
  HeldKeys(std::initializer_list<int> keys);
  ~HeldKeys();
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  BYTE previous_[256] = {};
};

}  // namespace probe
