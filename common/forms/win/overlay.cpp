/*
 * Hooks the target's on_overlay event so the stored drawing runs on each paint; show and clear
 * swap that drawing and repaint.
 */
#include "common/forms/win/overlay.h"

#include "common/forms/win/window.h"

namespace forms {

MarkOverlay::MarkOverlay(Window& target) : target_(target) {
  target_.set_buffered(true);
  painting_ = target_.on_overlay.add([this](const PaintEvent& e) {
    if (draw_) draw_(e.dc);
  });
}

void MarkOverlay::show(std::function<void(HDC)> draw) {
  draw_ = std::move(draw);
  target_.repaint();
}

void MarkOverlay::clear() {
  draw_ = nullptr;
  target_.repaint();
}

}  // namespace forms
