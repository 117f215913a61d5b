// How a push button follows the mouse: a press on it makes it look down
// while the pointer stays over it; the release is a click only when it
// happens over the button, as users expect (drag off to change your mind).
#pragma once

namespace forms {

class PressTracker {
 public:
  void press(bool inside) {
    held_ = true;
    inside_ = inside;
  }
  void move(bool inside) { inside_ = inside; }
  // True when the release completes a click.
  bool release(bool inside) {
    const bool click = held_ && inside;
    held_ = false;
    inside_ = false;
    return click;
  }
  void cancel() {
    held_ = false;
    inside_ = false;
  }

  bool held() const { return held_; }
  bool looks_down() const { return held_ && inside_; }

 private:
  bool held_ = false;
  bool inside_ = false;
};

}  // namespace forms
