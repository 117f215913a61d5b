/*
 * Keeps the traced points and their mirror images in two fixed arrays filled in step, with n_ as
 * the index of the last point. press() steps from waiting for the first point, through adding
 * points until a click closes the outline, to starting drags of the mirror, which move() shifts
 * and release() ends; restart() goes back to waiting.
 */
#include "phototools/zuvovo/outline.h"

#include "common/text_writer.h"

namespace detour {

// With the axis at 592, x = 100 mirrors to 492; y is kept.
Point mirror(Point p) { return {kMirrorAxis - p.x, p.y}; }

bool closes(Point first, Point p) {
  // Strict bounds of plus or minus 5 make 4 inclusive: with the first point at (100, 100), (104,
  // 96) closes and (105, 100) does not.
  return p.x > first.x - (kCloseDistance + 1) && p.x < first.x + (kCloseDistance + 1) &&
         p.y > first.y - (kCloseDistance + 1) && p.y < first.y + (kCloseDistance + 1);
}

void Outline::put(Point p) {
  traced_[static_cast<std::size_t>(n_)] = p;
  mirrored_[static_cast<std::size_t>(n_)] = mirror(p);
}

Outline::PressResult Outline::press(Point p) {
  if (closed_) {
    dragging_ = true;
    last_ = p;
    return {Step::DragStarted, p};
  }
  if (waiting_) {
    n_ = 0;
    put(p);
    first_ = last_ = p;
    waiting_ = false;
    return {Step::Started, p};
  }
  const Point previous = last_;
  if (closes(first_, p)) {
    // The closing point is kept as clicked, not moved onto the first one.
    ++n_;
    put(p);
    closed_ = true;
    return {Step::Closed, previous};
  }
  // Once 999 points are held, only the closing click still fits.
  if (n_ + 1 >= kCapacity - 1) return {Step::Ignored, previous};
  last_ = p;
  ++n_;
  put(p);
  return {Step::Added, previous};
}

bool Outline::move(Point p) {
  if (!closed_ || !dragging_) return false;
  const int dx = p.x - last_.x, dy = p.y - last_.y;
  for (int i = 0; i <= n_; ++i) {
    auto& m = mirrored_[static_cast<std::size_t>(i)];
    // Only the mirrored points move; the traced ones stay where they were clicked.
    m = {m.x + dx, m.y + dy};
  }
  last_ = p;
  return true;
}

void Outline::release() {
  if (closed_) dragging_ = false;
}

void Outline::restart() {
  waiting_ = true;
  n_ = 0;
  closed_ = false;
  dragging_ = false;
}

std::string Outline::points_file_text() const {
  textfile::Writer w;
  w.integer(n_).line();
  for (int i = 0; i <= n_; ++i) w.integer(traced(i).x).line().integer(traced(i).y).line();
  for (int i = 0; i <= n_; ++i) w.integer(mirrored(i).x).line().integer(mirrored(i).y).line();
  return w.str();
}

}  // namespace detour
