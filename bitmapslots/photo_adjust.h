// The arithmetic of the photo adjustment: from the two pupils, a pupil
// distance and a scale, how much of the levelled photo to keep and where to
// draw it so that the pupils come out the right distance apart.
//
// All of it is on signed 32-bit integers with quotients truncated toward
// zero, as the station has always computed it; only pd / k is in double.
#pragma once

#include <cstdint>
#include <optional>

namespace adjust {

struct Input {
  std::int32_t x0 = 0, y0 = 0;  // top-left corner of the photo area
  std::int32_t a = 0, b = 0;    // width and height of the photo area
  std::int32_t x1 = 0, y1 = 0;  // the pupils
  std::int32_t x2 = 0, y2 = 0;
  std::int32_t pd = 0;    // the pupil distance
  std::int32_t mode = 0;  // 1: re-centre on the pupils first
  float k = 0;            // the scale: pd / k gives pixels
};

struct Rect {
  std::int32_t left, top, right, bottom;
  friend bool operator==(const Rect& p, const Rect& q) {
    return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
  }
};

struct Plan {
  std::int32_t l = 0;   // the pupil distance in pixels
  std::int32_t hd = 0;  // the horizontal distance between the pupils, at least 1
  std::int32_t w = 0;   // the photo area's size at the new scale
  std::int32_t h = 0;
  Rect source{};       // what to keep of the levelled picture
  Rect destination{};  // where to stretch it
  Rect area{};         // the photo area: filled with the background, then captured
  bool recentre = false;
  // When re-centring: the part of the photo from (cut_x, cut_y) to (a, b)
  // is drawn at (place_x, place_y), which brings the first pupil to
  // ((a - hd) / 2, b / 2) of the area.
  std::int32_t cut_x = 0, cut_y = 0;
  std::int32_t place_x = 0, place_y = 0;
};

// nullopt when the arithmetic would divide by zero or leave 32 bits: a
// scale that is 0 or not finite, pd / k out of range, or a zero-sized area.
// The photo area, the centred destination and the re-centred picture all
// lie at (x0, y0) of the window.
std::optional<Plan> plan(const Input& in);

}  // namespace adjust
