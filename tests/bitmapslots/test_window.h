// A top-most window on the test screen for the slot library to draw on and
// capture: it neither erases nor paints its client area, so what is drawn
// stays until the test draws again.
#pragma once

#include <windows.h>

#include <optional>

#include "common/packed_dib.h"
#include "tests/support/test_images.h"

namespace bimaratest {

class TestWindow {
 public:
  // outer: the window rectangle on the screen. The default style has no
  // frame, so the client area is the whole window.
  explicit TestWindow(RECT outer, DWORD style = WS_POPUP);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return window_; }
  // The client area in screen coordinates.
  RECT client_on_screen() const;

  // Paints the client area in one colour, or a picture at a client point.
  void fill(testimg::Rgb colour) const;
  void draw(const dib::PackedDib& picture, int x, int y) const;

  // The client area as the screen shows it, once pending drawing is out.
  std::optional<dib::PackedDib> shot() const;
  testimg::Rgb pixel(int x, int y) const;

 private:
  HWND window_ = nullptr;
};

// The screen under a rectangle, once this thread's drawing has reached it.
std::optional<dib::PackedDib> screen(const RECT& area);

}  // namespace bimaratest
