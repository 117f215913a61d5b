/*
 * Looks up, by name, the test hooks and capCreateCaptureWindowA in a module that is already loaded
 * as avicap32.dll, and wraps them for the overlay tests. The call log is copied out one entry at a
 * time, and window state is returned only when the hook reports it.
 */
#include "tests/videooverlay/fake_driver.h"

namespace overlay_test {

namespace {

template <class Fn>
void find(HMODULE module, const char* name, Fn& fn) {
  // When no module is loaded, every hook is set to null.
  fn = module ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

FakeCaptureDriver::FakeCaptureDriver() : module_(GetModuleHandleA("avicap32.dll")) {
  find(module_, "fakecap_reset", reset_);
  find(module_, "fakecap_configure", configure_);
  find(module_, "fakecap_call_count", count_);
  find(module_, "fakecap_call", call_);
  find(module_, "fakecap_window_state", state_);
  find(module_, "capCreateCaptureWindowA", create_);
}

std::string FakeCaptureDriver::path() const {
  char buffer[MAX_PATH] = {};
  const DWORD n = module_ ? GetModuleFileNameA(module_, buffer, MAX_PATH) : 0;
  // A result of MAX_PATH means the path was truncated, so it returns empty, just as it does when
  // there is no module.
  return std::string(buffer, n < MAX_PATH ? n : 0);
}

std::vector<FakeCapCall> FakeCaptureDriver::calls() const {
  std::vector<FakeCapCall> result(count_());
  for (std::size_t i = 0; i < result.size(); ++i) call_(i, &result[i]);
  return result;
}

std::optional<FakeCapWindowState> FakeCaptureDriver::state(HWND window) const {
  FakeCapWindowState s{};
  if (!state_(window, &s)) return std::nullopt;
  return s;
}

HWND FakeCaptureDriver::create_window(HWND parent, int x, int y, int width, int height) const {
  // Creates a visible child window with an empty title and id 1.
  return create_("", WS_CHILD | WS_VISIBLE, x, y, width, height, parent, 1);
}

}  // namespace overlay_test
