// The brush of the zoom window: its size with the two size buttons and their
// auto-repeat, the boxes of the discs it previews and paints, and what the
// mouse on the zoomed picture does. Positions are pixels of the zoomed
// picture, which the zoom window shows one to one.
#pragma once

#include <optional>
#include <string>

#include "common/forms/geometry.h"

namespace sorelle {

using forms::Point;
using forms::Rect;

inline constexpr int kBrushStartSize = 30;
inline constexpr int kBrushMinSize = 5;
inline constexpr int kBrushMaxSize = 99;

// The bounding box of the disc of radius `size` centred at c: from
// (c.x - size, c.y - size) to (c.x + size, c.y + size), the right and bottom
// edges excluded, as GDI's Ellipse takes it (left, top, right(), bottom()).
// The preview disc and the discs painted while the button is held.
Rect disc_box(Point centre, int size);

// The disc painted when the button is released: centred 2 pixels left of and
// 2 pixels above the release point.
Rect release_disc_box(Point release, int size);

class BrushSize {
 public:
  int value() const { return value_; }
  // Edit1's text: the size in decimal.
  std::string text() const;
  // BitBtn3Click: one more, up to 99. False when it was at the limit.
  bool grow();
  // BitBtn4Click: one less, down to 5. False when it was at the limit.
  bool shrink();

 private:
  int value_ = kBrushStartSize;
};

// The auto-repeat of the size buttons (Timer2). A press on the grow or the
// shrink button sets the direction and starts a 100 ms timer; each tick
// steps the size once, and the click that ends the press steps it once more
// (a button's own click, only when released over it). Holding grow from 30
// through ten ticks gives 41.
class SizeRepeat {
 public:
  enum class Direction { None = 0, Shrink = 1, Grow = 2 };
  static constexpr unsigned kIntervalMs = 100;
  // Where each tick previews the new size, once the zoom window exists.
  static constexpr Point kPreviewCentre{250, 250};

  // A mouse button pressed on BitBtn3 (Grow) or BitBtn4 (Shrink): switch
  // Timer2 on.
  void press(Direction d);
  // The mouse button released: switch Timer2 off.
  void release() { running_ = false; }
  bool running() const { return running_; }
  Direction direction() const { return direction_; }
  // A Timer2 tick: one step in the direction, within the limits. False, with
  // nothing changed, for a tick that arrives after the release (a WM_TIMER
  // already queued when the timer was killed): then nothing is redrawn.
  bool tick(BrushSize& size);

 private:
  Direction direction_ = Direction::None;
  bool running_ = false;
};

// The mouse on the zoomed picture (TFen1's Image1). Painting stays disabled
// until the start-up has loaded and cleaned the pictures and found the
// entries it needs; while disabled the mouse does nothing there.
class ZoomPainting {
 public:
  struct Move {
    Rect preview;               // drawn inverted on the window's surface
    std::optional<Rect> paint;  // painted black into the working picture
  };

  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  bool pressed() const { return pressed_; }

  // Image1MouseDown (any button): true when the undo picture must now take
  // a copy of the working picture. The press itself paints nothing.
  bool press();
  // Image1MouseMove: hide the pointer, repaint the picture, draw the
  // preview; while pressed, repaint again and paint the same disc.
  std::optional<Move> move(Point at, int size) const;
  // Image1MouseUp (any button): show the arrow pointer, repaint, and paint
  // the returned disc.
  std::optional<Rect> release(Point at, int size);

 private:
  bool enabled_ = false;
  bool pressed_ = false;
};

}  // namespace sorelle
