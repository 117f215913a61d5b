// A flat button with a glyph that never takes the focus (the VCL's speed
// button). With a group index it latches down, and the other buttons of the
// same group and parent come up; with a repeat interval it clicks while
// held (see glyph_button.h).
#pragma once

#include "common/forms/win/glyph_button.h"

namespace forms {

struct SpeedButtonOptions : GlyphButtonOptions {
  int group_index = 0;  // 0: not latching
  bool down = false;
  bool allow_all_up = false;
};

class SpeedButton : public GlyphButton {
 public:
  bool create(Window& parent, SpeedButtonOptions options);
  bool down() const { return down_; }
  void set_down(bool down);
  int group_index() const { return group_index_; }
  void click();

 protected:
  // Latched down, or held.
  bool looks_down() const override { return down_ || pressed_look(); }
  void clicked() override { click(); }

 private:
  void release_group_siblings();

  int group_index_ = 0;
  bool down_ = false;
  bool allow_all_up_ = false;
};

}  // namespace forms
