/*
 * Wires the size buttons, the size edit and Timer2 to a BrushSize and a SizeRepeat. A mouse press
 * starts the timer and records the held button, and the mouse release stops it. Each tick steps
 * the size and previews it, and each click steps the size once more.
 */
#include "phototools/sorelle/brush_buttons_win.h"

namespace sorelle {

BrushButtons::BrushButtons(const Controls& controls, BrushSize& brush, std::function<void(Point)> preview)
    : controls_(controls), brush_(brush), preview_(std::move(preview)) {
  // The handlers capture this, which is why the object cannot be copied.
  controls_.grow.on_click = [this] {
    brush_.grow();
    show_size();
  };
  controls_.shrink.on_click = [this] {
    brush_.shrink();
    show_size();
  };
  controls_.grow.on_mouse_down = [this] { pressed(SizeRepeat::Direction::Grow, controls_.grow); };
  controls_.shrink.on_mouse_down = [this] { pressed(SizeRepeat::Direction::Shrink, controls_.shrink); };
  controls_.grow.on_mouse_up = [this] { released(); };
  controls_.shrink.on_mouse_up = [this] { released(); };
  controls_.repeat.on_timer = [this] { tick(); };
  // Shows the starting size before any click.
  show_size();
}

void BrushButtons::pressed(SizeRepeat::Direction direction, forms::Button& button) {
  repeat_.press(direction);
  held_ = &button;
  controls_.repeat.set_enabled(true);
}

void BrushButtons::released() {
  repeat_.release();
  held_ = nullptr;
  controls_.repeat.set_enabled(false);
}

void BrushButtons::tick() {
  // A press whose release never came (the capture went to another window)
  // stops here, as a release would.
  if (!held_ || GetCapture() != held_->handle()) {
    released();
    return;
  }
  // A tick that arrives after the release changes nothing and redraws nothing.
  if (!repeat_.tick(brush_)) return;
  show_size();
  preview_(SizeRepeat::kPreviewCentre);
}

void BrushButtons::show_size() { controls_.size.set_text(brush_.text()); }

}  // namespace sorelle
