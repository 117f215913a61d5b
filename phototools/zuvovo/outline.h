// The lens outline that the optician traces on the photo in the contour
// program, and its mirror for the other eye. Clicks place points until one
// lands within 4 pixels of the first point in both directions, which closes
// the outline; the mirrored outline ((592 - x, y) of each traced point) can
// then be dragged as a whole. Positions are photo pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/forms/geometry.h"

namespace detour {

using forms::Point;

inline constexpr int kCapacity = 1000;    // points each outline may hold
inline constexpr int kMirrorAxis = 592;   // mirror of x is 592 - x
inline constexpr int kCloseDistance = 4;  // in both directions, inclusive

Point mirror(Point p);
// Whether p closes an outline that starts at `first`.
bool closes(Point first, Point p);

class Outline {
 public:
  enum class Step {
    Started,      // the first point was placed
    Added,        // a point was added after `previous`
    Closed,       // the closing point was added; the outline is closed
    Ignored,      // the outline is full and the click does not close it
    DragStarted,  // the closed outline's mirror is now being dragged
  };
  struct PressResult {
    Step step;
    Point previous;  // the last point before this press (Added, Closed)
  };

  // A press of any mouse button on the photo.
  PressResult press(Point p);
  // The pointer moved to p: while dragging, every mirrored point moves by
  // the same amount; false when nothing moved.
  bool move(Point p);
  // A release of the mouse button: the drag ends.
  void release();
  // Back to waiting for a new outline's first point.
  void restart();

  bool waiting_for_first() const { return waiting_; }
  bool closed() const { return closed_; }
  bool dragging() const { return dragging_; }
  // Index of the last point (the outline has last_index() + 1 points).
  int last_index() const { return n_; }
  std::size_t size() const { return waiting_ ? 0 : static_cast<std::size_t>(n_) + 1; }
  Point traced(int i) const { return traced_[static_cast<std::size_t>(i)]; }
  Point mirrored(int i) const { return mirrored_[static_cast<std::size_t>(i)]; }
  Point first() const { return first_; }
  Point last() const { return last_; }

  // The contents of points.dat: n, then x and y of each traced point, then
  // x and y of each mirrored point, one integer per line, CR LF endings.
  std::string points_file_text() const;

 private:
  void put(Point p);

  std::array<Point, kCapacity> traced_{};
  std::array<Point, kCapacity> mirrored_{};
  int n_ = 0;
  Point first_;
  Point last_;
  bool waiting_ = true;
  bool closed_ = false;
  bool dragging_ = false;
};

}  // namespace detour
