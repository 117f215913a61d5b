// The adjustment pad's auto-repeat: while a pad button is held, its step
// is applied every 100 ms from the press on.
//
// The form, on a press on a pad button: captures the mouse, calls press()
// and starts its timer (Timer1). On every timer message it calls tick() and,
// when a step is due, applies the step of repeat_tag() and redraws. On the
// release, on the loss of the capture (WM_CAPTURECHANGED), on WM_CANCELMODE
// and when the pad is hidden it calls stop() and stops its timer. A left
// release over the button then brings the button's click, one more step.
//
// Steps fall on the 100 ms marks after the press, measured on the injected
// clock, so late or early timer messages neither add steps nor bunch them
// up: a message that comes after a mark applies one step and the marks it
// missed are dropped. A timer that fires more often than every 100 ms keeps
// the steps on the marks.
#pragma once

#include <cstdint>

namespace rudevi {

inline constexpr std::uint32_t kRepeatIntervalMs = 100;

// Milliseconds from any fixed origin, never going back.
class RepeatClock {
 public:
  virtual ~RepeatClock() = default;
  virtual std::uint64_t now_ms() const = 0;
};

// The monotonic clock of the standard library.
class SteadyRepeatClock : public RepeatClock {
 public:
  std::uint64_t now_ms() const override;
};

class AutoRepeat {
 public:
  explicit AutoRepeat(const RepeatClock& clock) : clock_(clock) {}

  // A press on the pad button with that tag (its low 16 bits are kept).
  void press(int tag);
  // Release, capture lost, cancel mode: no step after this until the next
  // press.
  void stop() { running_ = false; }

  bool running() const { return running_; }
  std::uint16_t repeat_tag() const { return repeat_tag_; }

  // On a timer message: true when one step of repeat_tag() is due now.
  bool tick();

 private:
  const RepeatClock& clock_;
  bool running_ = false;
  std::uint16_t repeat_tag_ = 0;
  std::uint64_t next_mark_ = 0;
};

}  // namespace rudevi
