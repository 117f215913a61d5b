// A horizontal track bar (the system's trackbar); on_change follows each
// move of its thumb by the user.
#pragma once

#include "common/forms/win/window.h"

namespace forms {

struct TrackBarOptions : ControlOptions {
  int min = 0;
  int max = 10;
  int position = 0;
  int frequency = 1;  // one tick every `frequency` positions
};

class TrackBar : public Window {
 public:
  bool create(Window& parent, const TrackBarOptions& options);
  int position() const;
  void set_position(int position);
  void set_range(int min, int max);

  std::function<void()> on_change;

 protected:
  bool notify(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace forms
