/*
 * Latching lives in down_, apart from the held look; set_down latches and raises same-group
 * siblings under the same parent, while click applies the group rules and then fires on_click.
 */
#include "common/forms/win/speed_button.h"

namespace forms {

bool SpeedButton::create(Window& parent, SpeedButtonOptions o) {
  group_index_ = o.group_index;
  // A down start only counts for a latching button; with group 0, down_ stays false.
  down_ = o.down && o.group_index != 0;
  allow_all_up_ = o.allow_all_up;
  return create_button(parent, o, FaceStyle::Flat, 0);
}

void SpeedButton::set_down(bool down) {
  if (group_index_ == 0 || down == down_) return;
  down_ = down;
  // Siblings are changed directly rather than through set_down, so no sweep repeats.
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
  on_click.fire(ClickEvent{});
}

}  // namespace forms
