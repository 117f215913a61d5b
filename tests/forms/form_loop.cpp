/*
 * Runs the layer's message loop on the calling thread until a predicate holds or a deadline
 * passes, and keeps a thread timer ticking so the deadline is checked even when no other message
 * arrives. loop_for is loop_until with a predicate that never holds. HeldKeys snapshots the
 * thread's keyboard state, marks the given keys as down, and puts the snapshot back when it is
 * destroyed.
 */
#include "tests/forms/form_loop.h"

#include <algorithm>
#include <iterator>

#include "common/forms/win/message_loop.h"

namespace probe {

bool loop_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A thread timer wakes the loop, so that the deadline is seen while no
  // other message comes.
  const UINT_PTR waker = SetTimer(nullptr, 0, 10, nullptr);
  const forms::LoopEnd end =
      forms::run_messages_until([&] { return pred() || std::chrono::steady_clock::now() >= deadline; });
  KillTimer(nullptr, waker);
  // run_messages_until takes the WM_QUIT it stops on. It is posted again so that a loop further
  // out still ends with the same code.
  if (end.quit) PostQuitMessage(end.code);
  // The loop also stops at the deadline or on WM_QUIT, so pred is asked once more for the result.
  return pred();
}

void loop_for(std::chrono::milliseconds duration) {
  loop_until([] { return false; }, duration);
}

HeldKeys::HeldKeys(std::initializer_list<int> keys) {
  GetKeyboardState(previous_);
  BYTE state[256];
  std::copy(std::begin(previous_), std::end(previous_), std::begin(state));
  // Setting the high bit 0x80 marks a key as down. Each key is an index into the 256-entry array,
  // so it must be from 0 to 255.
  for (int key : keys) state[key] |= 0x80;
  SetKeyboardState(state);
}

HeldKeys::~HeldKeys() { SetKeyboardState(previous_); }

}  // namespace probe
