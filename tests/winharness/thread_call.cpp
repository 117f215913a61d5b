/*
 * Carries calls between threads through a hidden message-only window that belongs to the thread
 * which builds the ThreadCall. call() sends the work's address with a private message and blocks
 * until that thread's window procedure has run it.
 */
#include "tests/winharness/thread_call.h"

namespace harness {
namespace {

constexpr UINT kRun = WM_APP + 1;
constexpr char kClass[] = "HarnessThreadCall";

}  // namespace

ThreadCall::ThreadCall() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &ThreadCall::procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClass;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  window_.reset(CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr));
}

bool ThreadCall::call(const std::function<void()>& work) const {
  DWORD_PTR result = 0;
  // SendMessageTimeout waits up to 30 seconds. A zero return, whether from a timeout or a failed
  // send, makes call false.
  return window_ &&
         SendMessageTimeoutA(window_.get(), kRun, 0, reinterpret_cast<LPARAM>(&work), SMTO_NORMAL, 30000, &result) != 0;
}

LRESULT CALLBACK ThreadCall::procedure(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kRun) {
    (*reinterpret_cast<const std::function<void()>*>(lp))();
    return 1;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace harness
