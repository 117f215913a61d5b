// The brush size buttons of the main window: BitBtn3 grows the brush and
// BitBtn4 shrinks it by one at each click, within 5 to 99, and Edit1 shows
// the size. While a mouse button is held on either, Timer2 steps the size
// every 100 ms and previews the new disc in the middle of the zoom window.
#pragma once

#include <functional>

#include "common/forms/win/button.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/timer.h"
#include "phototools/sorelle/brush.h"

namespace sorelle {

class BrushButtons {
 public:
  struct Controls {
    forms::Button& grow;    // BitBtn3
    forms::Button& shrink;  // BitBtn4
    forms::Edit& size;      // Edit1
    forms::Timer& repeat;   // Timer2
  };
  // preview(centre): repaint the zoomed picture and preview the disc there,
  // once the zoom window exists.
  BrushButtons(const Controls& controls, BrushSize& brush, std::function<void(Point)> preview);
  BrushButtons(const BrushButtons&) = delete;
  BrushButtons& operator=(const BrushButtons&) = delete;

 private:
  void pressed(SizeRepeat::Direction direction, forms::Button& button);
  void released();
  void tick();
  void show_size();

  Controls controls_;
  BrushSize& brush_;
  std::function<void(Point)> preview_;
  SizeRepeat repeat_;
  forms::Button* held_ = nullptr;  // the button whose press runs the repeat
};

}  // namespace sorelle
