/*
 * A second thread opens the clipboard for its own message-only window and holds it until release_
 * is signalled; the constructor waits on opened_, so held_ is set before it returns.
 */
#include "tests/winharness/clipboard_holder.h"

namespace harness {

ClipboardHolder::ClipboardHolder()
    : opened_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  if (!opened_ || !release_) return;
  thread_ = std::thread([this] { hold(); });
  WaitForSingleObject(opened_.get(), INFINITE);
}

ClipboardHolder::~ClipboardHolder() { release(); }

void ClipboardHolder::hold() {
  win::Window owner(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  held_ = owner && OpenClipboard(owner.get());
  // Signalled even when opening failed, so the constructor never waits forever.
  SetEvent(opened_.get());
  if (!held_) return;
  WaitForSingleObject(release_.get(), INFINITE);
  CloseClipboard();
}

void ClipboardHolder::release() {
  if (!thread_.joinable()) return;
  SetEvent(release_.get());
  thread_.join();
}

}  // namespace harness
