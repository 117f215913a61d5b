/*
 * Models the frame as two lens zones of width b and height c + d, with the left lens zone at x and
 * the right one at x + b + a. clamp_to_photo shifts a geometry inside the photo and returns its
 * box. step takes that box, applies one adjustment button and rejects a move that is blocked or
 * leaves the geometry invalid. edits_updated_by says which values that button changes.
 */
#include "dialogs/versalis/comparison_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace versalis {

namespace {

// The step limits: the photo control's bottom (502) plus 5 and 6, its right
// edge (598) plus 11 and 12. The redraw's clamp keeps the frame well inside
// them, so in practice a move ends against the photo's edge before these.
constexpr std::int64_t kMoveDownLimit = 507;
constexpr std::int64_t kGrowDownLimit = 508;
constexpr std::int64_t kMoveRightLimit = 609;
constexpr std::int64_t kGrowRightLimit = 610;

// Saturates instead of wrapping, so an out-of-range sum cannot turn into a negative Zone field.
int to_int(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Zone make_zone(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  return {to_int(x), to_int(y), to_int(w), to_int(h)};
}

// Intersects the rectangle with the photo. With x = -5 and w = 20, the zone becomes x = 0, width
// 15. A rectangle lying wholly outside the photo gives an empty zone.
Zone cut_to_photo(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min(x + w, kPhotoWidth);
  const std::int64_t bottom = std::min(y + h, kPhotoHeight);
  if (right <= left || bottom <= top) return {};
  return make_zone(left, top, right - left, bottom - top);
}

// For b = 99 and r = 0.5, this gives 49. A NaN product fails the first test and ends as 0.
std::int64_t trunc_times(std::int64_t b, double r) {
  const double v = std::trunc(static_cast<double>(b) * r);
  // b and r are bounded by the photo, so this never saturates in practice.
  if (!(v > -9e15)) return 0;
  if (v > 9e15) return static_cast<std::int64_t>(9e15);
  return static_cast<std::int64_t>(v);
}

}  // namespace

// Only moves the frame and never resizes it. A frame wider than the photo gets x = 0 and still
// overhangs the right edge. The returned box spans x .. x + width, y .. y + height.
FrameBox clamp_to_photo(FrameGeometry& g) {
  const std::int64_t w = g.width();
  const std::int64_t h = g.height();
  if (g.x < 0) g.x = 0;
  if (g.x + w > kPhotoWidth) g.x = std::max<std::int64_t>(kPhotoWidth - w, 0);
  if (g.y < 0) g.y = 0;
  if (g.y + h > kPhotoHeight) g.y = std::max<std::int64_t>(kPhotoHeight - h, 0);
  return {g.x, g.y, g.x + w, g.y + h};
}

// These zones are not cut to the photo; photo_zones below gives the same zones cut to fit.
LensZones lens_zones(const FrameGeometry& g) {
  return {make_zone(g.x + g.b + g.a, g.y, g.b, g.height()), make_zone(g.x, g.y, g.b, g.height())};
}

LensZones photo_zones(const FrameGeometry& g) {
  return {cut_to_photo(g.x + g.b + g.a, g.y, g.b, g.height()), cut_to_photo(g.x, g.y, g.b, g.height())};
}

// A zero width gives a ratio of 0, so a later size step sets c to 0.
double height_ratio(const FrameGeometry& g) {
  if (g.b == 0) return 0.0;
  return static_cast<double>(g.c) / static_cast<double>(g.b);
}

// Returns nothing for an unknown code or a blocked button. Moving right or down rebuilds x or y
// from the box's far edge plus one. For a box that matches g, this is x + 1 or y + 1. Height
// buttons change only d, so c stays as the host gave it.
std::optional<FrameGeometry> step(const FrameGeometry& g, const FrameBox& box, double r, int code) {
  FrameGeometry n = g;
  switch (code) {
    case kMoveUp:
      if (box.top <= 1) return std::nullopt;
      n.y -= 1;
      break;
    case kMoveLeft:
      if (box.left <= 1) return std::nullopt;
      n.x -= 1;
      break;
    case kMoveRight:
      if (box.right >= kMoveRightLimit) return std::nullopt;
      n.x = box.right + 1 - g.width();
      break;
    case kMoveDown:
      if (box.bottom >= kMoveDownLimit) return std::nullopt;
      n.y = box.bottom + 1 - g.height();
      break;
    case kBridgeSmaller:
      if (g.a <= 2) return std::nullopt;
      n.a -= 2;
      n.x += 1;
      break;
    case kBridgeLarger:
      if (box.left <= 1 || box.right >= kMoveRightLimit) return std::nullopt;
      n.a += 2;
      n.x -= 1;
      break;
    case kHeightSmaller:
      if (g.height() <= 10) return std::nullopt;
      n.d -= 1;
      break;
    case kHeightLarger:
      if (box.bottom >= kGrowDownLimit) return std::nullopt;
      n.d += 1;
      break;
    case kSizeSmaller:
      // Width and height shrink together; x moves so the frame stays centred.
      if (g.c <= 1) return std::nullopt;
      n.b -= 1;
      n.c = trunc_times(n.b, r);
      n.x += 1;
      break;
    case kSizeLarger:
      if (box.bottom >= kGrowDownLimit || box.right >= kGrowRightLimit || g.x <= 1) return std::nullopt;
      n.b += 1;
      n.c = trunc_times(n.b, r);
      n.x -= 1;
      break;
    default:
      return std::nullopt;
  }
  // An oversize width or height is still accepted when the step shrinks it, so a frame larger than
  // the photo can be brought back in. A height below 1 is refused only when it shrinks.
  if (n.a < 0 || n.b < 0 || n.c < 0 || n.x < 0 || n.y < 0) return std::nullopt;
  if (n.width() > kPhotoWidth && n.width() > g.width()) return std::nullopt;
  if (n.height() > kPhotoHeight && n.height() > g.height()) return std::nullopt;
  if (n.height() < 1 && n.height() < g.height()) return std::nullopt;
  return n;
}

// A size step changes both b and c, so it sets two flags. Moves and unknown codes take the default
// value.
EditsToUpdate edits_updated_by(int code) {
  switch (code) {
    case kBridgeSmaller:
    case kBridgeLarger:
      return {true, false, false};
    case kHeightSmaller:
    case kHeightLarger:
      return {false, false, true};
    case kSizeSmaller:
    case kSizeLarger:
      return {false, true, true};
    default:
      return {};
  }
}

}  // namespace versalis
