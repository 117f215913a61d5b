// Positions and sizes of forms and controls, in pixels of the parent's
// client area (x to the right, y downward).
#pragma once

namespace forms {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(Point a, Point b) { return !(a == b); }
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool contains(Point p) const { return p.x >= left && p.y >= top && p.x < right() && p.y < bottom(); }
  Rect offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};

}  // namespace forms
