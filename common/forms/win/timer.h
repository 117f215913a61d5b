// A timer that calls on_timer on the thread of the window it belongs to,
// every interval while enabled. It is not a window: its WM_TIMER messages
// go to the owner's window, whose on_timer_message event it listens to for
// its own id; when the owner's window goes first, the timer stops.
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/event.h"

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
  UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
  bool start();
  void stop();
  void owner_gone();

  Window* owner_ = nullptr;
  Connection ticks_;
  Connection owner_destroyed_;
  unsigned interval_ms_ = 1000;
  bool enabled_ = false;
};

}  // namespace forms
