// Exported entries and window procedures must not let an exception reach the
// caller: guarded() runs the body and turns any exception into the entry's
// failure value.
#pragma once

#include <utility>

namespace guard {

template <class R, class F>
R guarded(R failure, F&& body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    return failure;
  }
}

template <class F>
void guarded_void(F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (...) {}
}

}  // namespace guard
