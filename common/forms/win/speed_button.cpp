#include "common/forms/win/speed_button.h"

namespace forms {

bool SpeedButton::create(Window& parent, SpeedButtonOptions o) {
  take_face(o);
  group_index_ = o.group_index;
  down_ = o.down && o.group_index != 0;
  allow_all_up_ = o.allow_all_up;
  if (!create_window(child_params(parent, o))) return false;
  repeat_ms_ = o.repeat_interval_ms;
  if (repeat_ms_ > 0) {
    if (!repeat_.create(*this, {o.repeat_interval_ms, false})) return false;
    repeat_.on_timer = [this] {
      if (pressed_look() && on_click) on_click();
    };
  }
  return true;
}

void SpeedButton::set_down(bool down) {
  if (group_index_ == 0 || down == down_) return;
  down_ = down;
  if (down_) release_group_siblings();
  invalidate();
}

void SpeedButton::release_group_siblings() {
  HWND parent = GetParent(handle());
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    auto* other = dynamic_cast<SpeedButton*>(Window::from_handle(w));
    if (other && other != this && other->group_index_ == group_index_ && other->down_) {
      other->down_ = false;
      other->invalidate();
    }
  }
}

void SpeedButton::click() {
  if (!handle() || !enabled()) return;
  if (group_index_ != 0) {
    if (!down_) {
      set_down(true);
    } else if (allow_all_up_) {
      down_ = false;
      invalidate();
    }
  }
  if (on_click) on_click();
}

void SpeedButton::mouse_pressed(const MouseEvent& e) {
  invalidate();
  repeating_ = false;
  if (e.button == MouseButton::Left && repeat_ms_ > 0 && on_click) {
    repeating_ = true;
    on_click();
    repeat_.set_enabled(true);
  }
}

void SpeedButton::mouse_moved(const MouseEvent&) { invalidate(); }

void SpeedButton::mouse_released(const MouseEvent&) {
  repeat_.set_enabled(false);
  invalidate();
}

void SpeedButton::clicked() {
  // A repeating button has already clicked while it was held.
  if (repeating_) return;
  click();
}

void SpeedButton::paint(const PaintEvent& e) { paint_face(e.dc, FaceStyle::Flat, down_ || pressed_look(), false); }

}  // namespace forms
