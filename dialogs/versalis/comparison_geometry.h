// Where a frame variant lies on the 592 x 496 photo, and how the ten
// adjustment buttons change it. The frame is two lens zones of width b side
// by side with the bridge gap a between them: the left zone at (x, y), the
// right one at (x + b + a, y), both c + d high (c the height passed in, d
// the adjustment made in the dialog).
//
// Everything is computed in signed 64-bit. The values the dialog keeps stay
// small (the inputs are clamped to the photo and no step may leave the
// frame larger than the photo, a value negative or the shown height below
// 1), so nothing the caller reads back can wrap around.
#pragma once

#include <cstdint>
#include <optional>

namespace versalis {

inline constexpr std::int64_t kPhotoWidth = 592;
inline constexpr std::int64_t kPhotoHeight = 496;

struct FrameGeometry {
  std::int64_t a = 0;  // bridge gap between the two lens zones
  std::int64_t x = 0;  // left edge of the frame
  std::int64_t y = 0;  // top edge of the frame
  std::int64_t b = 0;  // width of one lens zone
  std::int64_t c = 0;  // height of the lens zones as passed in (changed by the size steps)
  std::int64_t d = 0;  // height adjustment made in the dialog
  std::int64_t width() const { return a + 2 * b; }
  std::int64_t height() const { return c + d; }  // the shown height
  friend bool operator==(const FrameGeometry& l, const FrameGeometry& r) {
    return l.a == r.a && l.x == r.x && l.y == r.y && l.b == r.b && l.c == r.c && l.d == r.d;
  }
};

// The current variant's frame rectangle as the last redraw placed it; the
// steps test their limits against it.
struct FrameBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  friend bool operator==(const FrameBox& l, const FrameBox& r) {
    return l.left == r.left && l.top == r.top && l.right == r.right && l.bottom == r.bottom;
  }
};

// A rectangle in photo pixels, as GDI takes it.
struct Zone {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Zone& l, const Zone& r) {
    return l.x == r.x && l.y == r.y && l.width == r.width && l.height == r.height;
  }
};

// The two lens zones of a frame: the right one gets the "g.bmp" picture,
// the left one the "d.bmp" picture.
struct LensZones {
  Zone right;
  Zone left;
  friend bool operator==(const LensZones& l, const LensZones& r) { return l.right == r.right && l.left == r.left; }
};

// Pulls the frame inside the photo, moving x and y only: a frame past the
// left or top edge goes to 0, one past the right or bottom edge comes back
// against that edge. A frame wider (or taller) than the photo stays at x = 0
// (y = 0) and overhangs the right (bottom) edge. Returns the frame's box.
FrameBox clamp_to_photo(FrameGeometry& g);

// The zones as drawn: the lens pictures are stretched into these, which may
// overhang the photo when the frame is larger than it.
LensZones lens_zones(const FrameGeometry& g);

// The zones cut to the photo: the parts that are backed up from the
// pristine photo into the 592 x 496 work bitmaps (at 0,0) and restored at
// the same places.
LensZones photo_zones(const FrameGeometry& g);

// R = c / b, 0 when b is 0.
double height_ratio(const FrameGeometry& g);

// Step codes: the adjustment buttons' Tags.
enum StepCode : int {
  kMoveUp = 1,
  kMoveLeft = 2,
  kMoveRight = 3,
  kMoveDown = 4,
  kBridgeSmaller = 5,
  kBridgeLarger = 6,
  kHeightSmaller = 7,
  kHeightLarger = 8,
  kSizeSmaller = 9,
  kSizeLarger = 10,
};

// One step of the button with the given Tag on the geometry placed by the
// last redraw (box is that redraw's FrameBox, r the ratio of the variant as
// last shown): the new geometry, not yet clamped, or nothing when the step
// is refused (its own limit holds, the code is not 1 to 10, or the result
// would be unsound: the frame wider than 592 or taller than 496 where it
// grows, the shown height below 1 where it shrinks, a, b, x or y below 0).
std::optional<FrameGeometry> step(const FrameGeometry& g, const FrameBox& box, double r, int code);

// The edits a performed step changes.
struct EditsToUpdate {
  bool bridge = false;  // Edit_EcartNez
  bool width = false;   // Edit_Largeur
  bool height = false;  // Edit_Hauteur
  friend bool operator==(const EditsToUpdate& l, const EditsToUpdate& r) {
    return l.bridge == r.bridge && l.width == r.width && l.height == r.height;
  }
};
EditsToUpdate edits_updated_by(int code);

}  // namespace versalis
