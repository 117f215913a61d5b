/*
 * Counts clicks up to two, keeping both points, and builds the answer text and the segment lists
 * that the window code draws for the cross-hair and the click marks.
 */
#include "common/picker/two_point_picker.h"

#include "common/number_text.h"

namespace picker {

TwoPointPicker::Outcome TwoPointPicker::click(Point p) {
  switch (count_) {
    case 0:
      first_ = p;
      count_ = 1;
      return Outcome::First;
    case 1:
      second_ = p;
      count_ = 2;
      return Outcome::Second;
    default:
      return Outcome::Ignored;
  }
}

std::string TwoPointPicker::answer_text() const {
  // Values join in click order with no spaces: clicks at (10,20) then (30,40) give "10,20,30,40".
  return numtext::format_int(first_.x) + "," + numtext::format_int(first_.y) + "," + numtext::format_int(second_.x) +
         "," + numtext::format_int(second_.y);
}

std::vector<Segment> crosshair_arms(Point p) {
  std::vector<Segment> arms;
  if (p.x < 566) arms.push_back({{p.x + 3, p.y}, {p.x + 23, p.y}});
  if (p.x > 32) arms.push_back({{p.x - 3, p.y}, {p.x - 23, p.y}});
  if (p.y < 470) arms.push_back({{p.x, p.y + 3}, {p.x, p.y + 23}});
  if (p.y > 32) arms.push_back({{p.x, p.y - 3}, {p.x, p.y - 23}});
  return arms;
}

std::vector<Segment> click_cross(Point p) {
  // Each arm starts at p itself, so the centre pixel is drawn, unlike the cross-hair.
  return {{p, {p.x + 23, p.y}}, {p, {p.x - 23, p.y}}, {p, {p.x, p.y + 23}}, {p, {p.x, p.y - 23}}};
}

}  // namespace picker
