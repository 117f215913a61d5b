// A timer that calls on_timer on the thread of the window it belongs to,
// every interval while enabled. It is not a window: its WM_TIMER messages go
// to the owner's window, which passes them on.
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

class Window;

struct TimerOptions {
  unsigned interval_ms = 1000;
  bool enabled = true;
};

class Timer {
 public:
  Timer() = default;
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // The owner's window must exist; false when it does not or the system
  // refuses the timer.
  bool create(Window& owner, const TimerOptions& options);

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  unsigned interval() const { return interval_ms_; }
  void set_interval(unsigned ms);

  // A one-shot timer disables itself in its handler.
  std::function<void()> on_timer;

 private:
  friend class Window;
  void fire();
  void owner_gone();
  bool start();
  void stop();

  Window* owner_ = nullptr;
  unsigned interval_ms_ = 1000;
  bool enabled_ = false;
};

}  // namespace forms
