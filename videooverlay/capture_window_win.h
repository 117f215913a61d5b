// A Video for Windows capture window driven through its messages.
#pragma once

#include <windows.h>

#include "videooverlay/overlay_steps.h"

namespace overlay {

// Creates a visible child capture window (no title, control identifier 1)
// and marks it as the library's own; null when it cannot be created.
HWND create_capture_window(HWND parent, int x, int y, int width, int height);

// A borrowed capture window handle: every message is sent only when the
// handle is a window, and counts as failed otherwise.
class CaptureWindowWin final : public CaptureWindow {
 public:
  explicit CaptureWindowWin(HWND window) : window_(window) {}

  bool connect(int driver_index) override;
  bool disconnect() override;
  DriverCaps capabilities() override;
  bool set_overlay(bool live) override;
  bool grab_frame() override;
  bool save_frame(const char* path) override;
  bool format_dialog() override;
  bool source_dialog() override;
  bool opened_by_library() override;
  void destroy() override;

 private:
  LRESULT send(UINT message, WPARAM wparam, LPARAM lparam) const;

  HWND window_;
};

}  // namespace overlay
