// The fake avicap32.dll as a test sees it: found among the modules the
// library under test brought in, configured and read through its test-only
// exports.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "standins/avicap32/fake_capture.h"

namespace overlay_test {

class FakeCaptureDriver {
 public:
  // Looks for the loaded avicap32.dll; loaded() is false when there is none
  // or when it is not the fake (Wine's own has no test exports).
  FakeCaptureDriver();

  bool loaded() const { return reset_ && configure_ && count_ && call_ && state_ && create_; }
  // The file the loaded avicap32.dll came from.
  std::string path() const;

  // Default configuration and an empty log.
  void reset() const { reset_(); }
  void configure(const FakeCapConfig& config) const { configure_(&config); }
  std::vector<FakeCapCall> calls() const;
  std::optional<FakeCapWindowState> state(HWND window) const;
  // A capture window made directly by the driver, as a host could without
  // the library.
  HWND create_window(HWND parent, int x, int y, int width, int height) const;

 private:
  HMODULE module_ = nullptr;
  FakeCapReset reset_ = nullptr;
  FakeCapConfigure configure_ = nullptr;
  FakeCapCallCount count_ = nullptr;
  FakeCapGetCall call_ = nullptr;
  FakeCapGetWindowState state_ = nullptr;
  HWND(WINAPI* create_)(LPCSTR, DWORD, int, int, int, int, HWND, int) = nullptr;
};

}  // namespace overlay_test
