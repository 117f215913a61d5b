#include "drilledlens/auto_repeat.h"

#include <chrono>

namespace rudevi {

std::uint64_t SteadyRepeatClock::now_ms() const {
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

void AutoRepeat::press(int tag) {
  repeat_tag_ = static_cast<std::uint16_t>(tag);
  running_ = true;
  next_mark_ = clock_.now_ms() + kRepeatIntervalMs;
}

bool AutoRepeat::tick() {
  if (!running_) return false;
  const std::uint64_t now = clock_.now_ms();
  if (now < next_mark_) return false;
  // The next mark after now: marks that a late message missed are dropped.
  next_mark_ += ((now - next_mark_) / kRepeatIntervalMs + 1) * kRepeatIntervalMs;
  return true;
}

}  // namespace rudevi
