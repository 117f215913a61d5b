/*
 * Drives a Timer through its owner window. create() listens to the owner's WM_TIMER and destroy
 * events, and start()/stop() set or kill a system timer on the owner's handle under an id made
 * from the object's address, so ticks for other ids are left alone.
 */
#include "common/forms/win/timer.h"

#include <algorithm>

#include "common/forms/win/window.h"

namespace forms {

Timer::~Timer() { stop(); }

bool Timer::create(Window& owner, const TimerOptions& options) {
  if (owner_ || !owner.handle()) return false;
  owner_ = &owner;
  ticks_ = owner.on_timer_message.add([this](TimerMessage& m) {
    if (m.id != id()) return;
    m.handled = true;
    if (enabled_ && on_timer) on_timer();
  });
  owner_destroyed_ = owner.on_destroy.add([this] { owner_gone(); });
  // An interval of 0 becomes 1 ms.
  interval_ms_ = std::max(1u, options.interval_ms);
  if (options.enabled) {
    enabled_ = true;
    return start();
  }
  return true;
}

void Timer::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    start();
  } else {
    stop();
  }
}

void Timer::set_interval(unsigned ms) {
  interval_ms_ = std::max(1u, ms);
  if (enabled_) start();  // SetTimer with the same id restarts it
}

bool Timer::start() {
  return owner_ && owner_->handle() && SetTimer(owner_->handle(), id(), interval_ms_, nullptr) != 0;
}

void Timer::stop() {
  if (owner_ && owner_->handle()) KillTimer(owner_->handle(), id());
}

// Runs from the owner's on_destroy while the handle is still valid, so KillTimer still works;
// create() may then be called again.
void Timer::owner_gone() {
  stop();
  ticks_.disconnect();
  owner_destroyed_.disconnect();
  owner_ = nullptr;
  enabled_ = false;
}

}  // namespace forms
