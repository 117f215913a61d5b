// Marks drawn over a picture control (an image, a paint box): a cross-hair
// or a rubber band that follows the pointer over a photo. The control
// paints through a memory picture (Window::set_buffered): its picture, then
// the marks, reach the screen in one blit, at each change of the marks and
// at each repaint, so they neither flicker nor get lost when a window
// above moves. Marks meant to stay belong in the picture itself.
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/event.h"

namespace forms {

class Window;

class MarkOverlay {
 public:
  // Makes the control buffered; the control must outlive the overlay.
  explicit MarkOverlay(Window& target);
  MarkOverlay(const MarkOverlay&) = delete;
  MarkOverlay& operator=(const MarkOverlay&) = delete;

  // The marks become what draw(dc) draws, in the control's client pixels,
  // and are shown at once.
  void show(std::function<void(HDC)> draw);
  // No marks: the picture alone is shown again at once.
  void clear();
  bool empty() const { return !draw_; }

 private:
  Window& target_;
  std::function<void(HDC)> draw_;
  Connection painting_;
};

}  // namespace forms
