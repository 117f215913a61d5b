// A horizontal track bar (the system's trackbar); on_change follows each
// move of its thumb by the user (mouse or keys), never a position set by
// the program unless it asks for it.
#pragma once

#include "common/forms/win/window.h"

namespace forms {

struct TrackBarOptions : ControlOptions {
  int min = 0;
  int max = 10;
  int position = 0;
  int frequency = 1;  // one tick every `frequency` positions; 0: no ticks
  int page_size = 0;  // positions per Page Up/Down or click beside the thumb; 0: the system's
};

class TrackBar : public Window {
 public:
  bool create(Window& parent, const TrackBarOptions& options);
  int position() const;
  // notify: on_change follows, as after a move by the user.
  void set_position(int position, bool notify = false);
  void set_range(int min, int max);

  Event<ChangeEvent> on_change;

 protected:
  bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace forms
