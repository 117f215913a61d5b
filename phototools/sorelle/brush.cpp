/*
 * Keeps the brush logic apart from any window. The size stays within 5 to 99, the repeat holds a
 * direction and a running flag, and the zoom painting holds enabled and pressed flags. From these
 * it gives the boxes of the discs to preview and paint.
 */
#include "phototools/sorelle/brush.h"

#include "common/number_text.h"

namespace sorelle {
namespace {

// The painted disc on release sits this far left of and above the pointer.
constexpr int kReleaseShift = -2;

}  // namespace

// Centre (100, 50) with size 30 gives the box at (70, 20), 60 wide and 60 high.
Rect disc_box(Point centre, int size) { return {centre.x - size, centre.y - size, 2 * size, 2 * size}; }

// The same centre and size give a release box at (68, 18).
Rect release_disc_box(Point release, int size) { return disc_box(release, size).offset(kReleaseShift, kReleaseShift); }

std::string BrushSize::text() const { return numtext::format_int(value_); }

bool BrushSize::grow() {
  if (value_ >= kBrushMaxSize) return false;
  ++value_;
  return true;
}

bool BrushSize::shrink() {
  if (value_ <= kBrushMinSize) return false;
  --value_;
  return true;
}

void SizeRepeat::press(Direction d) {
  direction_ = d;
  running_ = true;
}

bool SizeRepeat::tick(BrushSize& size) {
  if (!running_) return false;
  // The result of the step is ignored, so a tick at the limit still returns true and the caller
  // still redraws.
  if (direction_ == Direction::Grow) size.grow();
  if (direction_ == Direction::Shrink) size.shrink();
  return true;
}

void ZoomPainting::set_enabled(bool enabled) {
  enabled_ = enabled;
  // Disabling clears the press, so enabling again never resumes a drag halfway.
  if (!enabled) pressed_ = false;
}

bool ZoomPainting::press() {
  if (!enabled_) return false;
  pressed_ = true;
  return true;
}

std::optional<ZoomPainting::Move> ZoomPainting::move(Point at, int size) const {
  if (!enabled_) return std::nullopt;
  Move m{disc_box(at, size), std::nullopt};
  // While pressed, the painted disc is the same box as the preview.
  if (pressed_) m.paint = m.preview;
  return m;
}

std::optional<Rect> ZoomPainting::release(Point at, int size) {
  if (!enabled_) return std::nullopt;
  pressed_ = false;
  return release_disc_box(at, size);
}

}  // namespace sorelle
