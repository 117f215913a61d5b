// The two-point picker shared by the pupil marking program and the scale
// dialog: a yellow cross-hair follows the pointer over the photo, each of
// two clicks leaves a red cross in the photo, and the second click gives the
// answer "x1,y1,x2,y2" in click order. Positions are photo pixels (origin at
// the photo's top-left corner, x to the right, y downward).
#pragma once

#include <string>
#include <vector>

#include "common/forms/geometry.h"

namespace picker {

using forms::Point;

// The photo area of the windows that pick, in the form's client pixels.
inline constexpr forms::Rect kPhotoArea{6, 6, 592, 496};

// A line as the system draws it: from `from` towards `to`, `to` itself not
// drawn.
struct Segment {
  Point from;
  Point to;
  friend bool operator==(const Segment& a, const Segment& b) { return a.from == b.from && a.to == b.to; }
};

class TwoPointPicker {
 public:
  enum class Outcome { First, Second, Ignored };

  // A release of a mouse button at p: the first click, the second (the
  // answer is then ready), or one after the second (ignored).
  Outcome click(Point p);

  int count() const { return count_; }
  Point first() const { return first_; }
  Point second() const { return second_; }

  // "x1,y1,x2,y2"; meaningful once count() is 2.
  std::string answer_text() const;

 private:
  int count_ = 0;
  Point first_;
  Point second_;
};

// The arms of the cross-hair around the pointer: 20 pixels long, 3 pixels
// away from the centre, each only where it stays inside the photo (right
// when x < 566, left when x > 32, lower when y < 470, upper when y > 32).
std::vector<Segment> crosshair_arms(Point p);

// The red cross left at a click: 45 pixels each way, centre included.
std::vector<Segment> click_cross(Point p);

}  // namespace picker
