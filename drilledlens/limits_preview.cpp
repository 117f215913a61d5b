/*
 * Plans the drawing operations the limits dialog makes as the pointer moves. Each public plan
 * returns a list of DrawOps and changes nothing else, except that the moving lens picture updates
 * the saved square's corner. Elements appends lines, circles and lens pictures to one shared list
 * for one target surface. compose wraps them between copying the clean face into the work copy and
 * showing the work copy on the photo, so each preview replaces the last one. The moving lens
 * picture instead restores and saves a square through the background store, so that store must
 * already hold the square saved at the stored corner.
 */
#include "drilledlens/limits_preview.h"

#include <algorithm>
#include <cstdint>

#include "drilledlens/limits_pixels.h"

namespace rudevi {
namespace {

using Ops = std::vector<DrawOp>;

// Drawing elements on one picture.
class Elements {
 public:
  // Holds references, so ops and limits must outlive it; every element is appended to ops in call
  // order, aimed at target.
  Elements(Ops& ops, const TechnicalLimits& limits, Surface target) : ops_(ops), l_(limits), target_(target) {}

  // Lines span the full photo height or width whatever the target surface is.
  void vertical(int x) { ops_.push_back(draw::line(target_, x, 0, x, kPhotoHeight)); }
  void horizontal(int y) { ops_.push_back(draw::line(target_, 0, y, kPhotoWidth, y)); }

  void stored_temporal() {
    vertical(l_.temporalLeftX);
    vertical(l_.temporalRightX);
  }
  void stored_nasal() {
    vertical(l_.nasalLeftX);
    vertical(l_.nasalRightX);
  }
  void stored_height() {
    horizontal(l_.heightTopY);
    horizontal(l_.heightBottomY);
  }
  // Both lines sit half(width) either side of x, so the pair moves with the pointer as one.
  void moving_vertical_pair(int x, int width) {
    vertical(around(x, -half(width)));
    vertical(around(x, half(width)));
  }
  void moving_height(int y) {
    horizontal(around(y, -half(l_.heightPx)));
    horizontal(around(y, half(l_.heightPx)));
  }

  // The mark is the markRadius circle plus two fixed rings of 10 and 5 pixels about the same
  // centre; the circle's box is computed in double and passed through saturate_px.
  void circle(int cx, int cy) {
    const double r = l_.markRadius;
    ops_.push_back(
        draw::ellipse(target_, saturate_px(cx - r), saturate_px(cy - r), saturate_px(cx + r), saturate_px(cy + r)));
    for (int ring : {10, 5}) {
      ops_.push_back(draw::ellipse(target_, around(cx, -ring), around(cy, -ring), around(cx, ring), around(cy, ring)));
    }
  }
  void picture(Surface lens, int x, int y) {
    ops_.push_back(draw::stretch_lens(target_, lens, x, y, saturate_px(double{l_.lensPictureSide})));
  }
  // Draws nothing when the marks are neither circles nor pictures; the right lens picture goes at
  // lens 1 and the left at lens 2.
  void stored_lens_marks() {
    if (l_.circle_marks()) {
      circle(l_.lens1X, l_.lens1Y);
      circle(l_.lens2X, l_.lens2Y);
    } else if (l_.picture_marks()) {
      picture(Surface::LensRight, l_.lens1X, l_.lens1Y);
      picture(Surface::LensLeft, l_.lens2X, l_.lens2Y);
    }
  }

 private:
  // Adds in 64 bits before saturating, so an offset near an int's limit does not wrap.
  static int around(int at, int offset) { return saturate_px(std::int64_t{at} + offset); }

  Ops& ops_;
  const TechnicalLimits& l_;
  Surface target_;
};

// A fresh copy of the clean face in the work copy, the elements drawn on it,
// the work copy shown.
template <class Draw>
Ops compose(const TechnicalLimits& limits, Draw draw_elements) {
  // The first op copies the clean face into the work copy, wiping whatever the last preview drew
  // there.
  Ops ops{draw::show_picture(Surface::Work, Surface::CleanFace)};
  Elements work(ops, limits, Surface::Work);
  draw_elements(work);
  ops.push_back(draw::show_picture(Surface::Photo, Surface::Work));
  return ops;
}

// A zero width or zero top line means that limit is not set, so its lines are left out.
Ops stored_limits_redraw(const TechnicalLimits& l) {
  return compose(l, [&](Elements& e) {
    if (l.temporalPx != 0) e.stored_temporal();
    if (l.nasalPx != 0) e.stored_nasal();
    if (l.heightTopY != 0) e.stored_height();
    e.stored_lens_marks();
  });
}

// The pointer's x centres both the temporal and the nasal pair; the height lines and lens marks
// stay where they are stored.
Ops temporal_nasal_preview(const TechnicalLimits& l, Point p) {
  return compose(l, [&](Elements& e) {
    if (l.temporalPx != 0) e.moving_vertical_pair(p.x, l.temporalPx);
    if (l.nasalPx != 0) e.moving_vertical_pair(p.x, l.nasalPx);
    if (l.heightTopY != 0) e.stored_height();
    e.stored_lens_marks();
  });
}

// The height pair always follows the pointer; here the stored vertical lines are tested by their
// left x rather than by their widths.
Ops height_preview(const TechnicalLimits& l, Point p) {
  return compose(l, [&](Elements& e) {
    e.moving_height(p.y);
    if (l.temporalLeftX != 0) e.stored_temporal();
    if (l.nasalLeftX != 0) e.stored_nasal();
    e.stored_lens_marks();
  });
}

// Strict bounds: a pointer on the photo's edge row or column counts as outside.
bool inside_photo(Point p) { return p.x > 0 && p.x < kPhotoWidth && p.y > 0 && p.y < kPhotoHeight; }

// Keeps a mark of half-size e within x 1 to 591 and y 1 to 495; one too
// large to fit ends on the right and bottom clamps.
Point clamp_mark(Point p, float halfSize) {
  const double e = halfSize;
  if (p.x - e < 1) p.x = saturate_px(e + 1);
  if (p.y - e < 1) p.y = saturate_px(e + 1);
  if (p.x + e > kPhotoWidth - 1) p.x = saturate_px(kPhotoWidth - 1 - e);
  if (p.y + e > kPhotoHeight - 1) p.y = saturate_px(kPhotoHeight - 1 - e);
  return p;
}

// The part of a width x height copy that lies inside both pictures; nothing
// when no part does.
void push_clipped_copy(Ops& ops, Surface target, std::int64_t x, std::int64_t y, int targetWidth, int targetHeight,
                       Surface source, std::int64_t fromX, std::int64_t fromY, int sourceWidth, int sourceHeight,
                       std::int64_t width, std::int64_t height) {
  // Shifts both starts together so the copy keeps its source-to-target offset: target x -10,
  // source x 0, length 50 becomes target 0, source 10, length 40; the length is then cut to what
  // remains inside each picture.
  auto clip_axis = [](std::int64_t& to, std::int64_t& from, std::int64_t& length, int toExtent, int fromExtent) {
    if (to < 0) {
      from -= to;
      length += to;
      to = 0;
    }
    if (from < 0) {
      to -= from;
      length += from;
      from = 0;
    }
    length = std::min({length, toExtent - to, fromExtent - from});
  };
  clip_axis(x, fromX, width, targetWidth, sourceWidth);
  clip_axis(y, fromY, height, targetHeight, sourceHeight);
  // A copy wholly outside either picture ends with a non-positive size and adds no op; otherwise
  // every value lies within the pictures' extents and fits in int.
  if (width <= 0 || height <= 0) return;
  ops.push_back(draw::copy_rect(target, static_cast<int>(x), static_cast<int>(y), source, static_cast<int>(fromX),
                                static_cast<int>(fromY), static_cast<int>(width), static_cast<int>(height)));
}

// Photo square of the picture's side at `corner` -> top-left of the
// background store.
void save_square(Ops& ops, Point corner, int side, const PictureSizes& s) {
  push_clipped_copy(ops, Surface::Background, 0, 0, s.backgroundWidth, s.backgroundHeight, Surface::Photo, corner.x,
                    corner.y, s.photoWidth, s.photoHeight, side, side);
}

// Writes the background store's top-left square back onto the photo at corner, undoing a
// save_square made at the same corner.
void restore_square(Ops& ops, Point corner, int side, const PictureSizes& s) {
  push_clipped_copy(ops, Surface::Photo, corner.x, corner.y, s.photoWidth, s.photoHeight, Surface::Background, 0, 0,
                    s.backgroundWidth, s.backgroundHeight, side, side);
}

// The lens picture follows the pointer straight on the photo: the square
// under the previous one comes back, the square under the new one is saved,
// then the pictures are drawn.
Ops moving_picture(const TechnicalLimits& l, LimitsPlacement& placement, Point p, const PictureSizes& sizes) {
  Ops ops;
  const float e = l.lensPictureSide * 0.5f;
  const int side = saturate_px(double{l.lensPictureSide});
  // The centre is clamped first, then turned into the top-left corner that both the picture and
  // its saved square use.
  const Point c = clamp_mark(p, e);
  const Point corner{saturate_px(c.x - double{e}), saturate_px(c.y - double{e})};
  // Restoring before saving matters: saving first would store the previous picture and bring it
  // back on the next move.
  restore_square(ops, {placement.backgroundX, placement.backgroundY}, side, sizes);
  save_square(ops, corner, side, sizes);
  // The new corner is kept for the next move's restore.
  placement.backgroundX = corner.x;
  placement.backgroundY = corner.y;
  Elements photo(ops, l, Surface::Photo);
  // On step 2 the right lens picture is drawn again at lens 1, because a restored square may
  // overlap it; the moving picture is the right lens on step 1 and the left lens on step 2.
  if (placement.placementStep == 2) photo.picture(Surface::LensRight, l.lens1X, l.lens1Y);
  photo.picture(placement.placementStep == 2 ? Surface::LensLeft : Surface::LensRight, corner.x, corner.y);
  // Drawn straight onto the photo rather than through the work copy, so the photo needs an
  // explicit refresh.
  ops.push_back(draw::refresh(Surface::Photo));
  return ops;
}

Ops circle_preview(const TechnicalLimits& l, const LimitsPlacement& placement, Point p) {
  // Clamped by the circle's radius so the whole circle stays inside the photo; on step 2 the first
  // circle is also drawn at lens 1.
  const Point c = clamp_mark(p, l.markRadius);
  return compose(l, [&](Elements& e) {
    e.circle(c.x, c.y);
    if (placement.placementStep == 2) e.circle(l.lens1X, l.lens1Y);
  });
}

Ops made_to_measure_preview(const TechnicalLimits& l, int step, Point p) {
  switch (step) {
    // Step 1 moves the nasal and temporal pairs with the pointer's x, over the stored height and
    // nasal lines.
    case 1:
      return compose(l, [&](Elements& e) {
        if (l.nasalPx != 0) e.moving_vertical_pair(p.x, l.nasalPx);
        if (l.temporalPx != 0) e.moving_vertical_pair(p.x, l.temporalPx);
        if (l.heightTopY != 0) e.stored_height();
        if (l.nasalLeftX != 0) e.stored_nasal();
      });
    case 2:
      return compose(l, [&](Elements& e) {
        // Step 2 moves the height pair only when a height is set.
        if (l.heightPx != 0) e.moving_height(p.y);
        if (l.temporalLeftX != 0) e.stored_temporal();
        if (l.nasalLeftX != 0) e.stored_nasal();
      });
    case 3: {
      // Without a nasal width the lines go onto the work copy as it is.
      Ops ops;
      Elements work(ops, l, Surface::Work);
      if (l.nasalPx != 0) {
        ops.push_back(draw::show_picture(Surface::Work, Surface::CleanFace));
        work.moving_vertical_pair(p.x, l.nasalPx);
      }
      if (l.heightTopY != 0) work.stored_height();
      if (l.temporalLeftX != 0) work.stored_temporal();
      ops.push_back(draw::show_picture(Surface::Photo, Surface::Work));
      return ops;
    }
    // Any other step draws nothing and leaves the photo as it is.
    default:
      return {};
  }
}

}  // namespace

PreviewPlan plan_photo_move(const TechnicalLimits& limits, LimitsPlacement& placement, Point pointer,
                            const PictureSizes& sizes) {
  PreviewPlan plan;
  // Not armed: no ops, and ZoneDiam is left as it is.
  if (!placement.placementArmed) return plan;
  // Any armed placement disables ZoneDiam, even when its mode or step produces no ops.
  plan.disableZoneDiam = true;
  const int step = placement.placementStep;
  switch (placement.placementMode) {
    case kPlaceTemporalNasal:
      plan.ops = temporal_nasal_preview(limits, pointer);
      break;
    case kPlaceHeight:
      plan.ops = height_preview(limits, pointer);
      break;
    case kPlaceCircles:
      // Circles and pictures are drawn only for a pointer strictly inside the photo on step 1 or
      // 2; otherwise the last preview stays.
      if (inside_photo(pointer) && (step == 1 || step == 2)) plan.ops = circle_preview(limits, placement, pointer);
      break;
    case kPlacePictures:
      if (inside_photo(pointer) && (step == 1 || step == 2)) {
        plan.ops = moving_picture(limits, placement, pointer, sizes);
      }
      break;
    case kPlaceMadeToMeasure:
      plan.ops = made_to_measure_preview(limits, step, pointer);
      break;
    // An unknown mode draws nothing but still disables ZoneDiam.
    default:
      break;
  }
  return plan;
}

std::vector<DrawOp> plan_zone_temp_move(const TechnicalLimits& limits, const LimitsPlacement& placement,
                                        Point pointer) {
  // Outside a drag the zone shows the stored limits again, which clears any earlier preview.
  return placement.dragTemporal ? temporal_nasal_preview(limits, pointer) : stored_limits_redraw(limits);
}

std::vector<DrawOp> plan_zone_height_move(const TechnicalLimits& limits, const LimitsPlacement& placement,
                                          Point pointer) {
  return placement.dragHeight ? height_preview(limits, pointer) : stored_limits_redraw(limits);
}

std::vector<DrawOp> plan_zone_diam_move(const TechnicalLimits& limits, const LimitsPlacement& placement) {
  // While dragLensMarks is set, the empty list leaves the photo untouched.
  return placement.dragLensMarks ? Ops{} : stored_limits_redraw(limits);
}

std::vector<DrawOp> plan_stored_lines_on_photo(const TechnicalLimits& l) {
  Ops ops;
  Elements photo(ops, l, Surface::Photo);
  photo.stored_height();
  // Unlike stored_limits_redraw, no line is skipped for a zero value, and the lines go straight
  // onto the photo rather than through the work copy.
  for (int x : {l.temporalRightX, l.temporalLeftX, l.nasalLeftX, l.nasalRightX}) photo.vertical(x);
  return ops;
}

std::vector<DrawOp> plan_picture_drag_start(const TechnicalLimits& limits, const LimitsPlacement& placement,
                                            const PictureSizes& sizes) {
  // The photo shows the clean face before the square is saved, so the background store holds the
  // face without any lens picture.
  Ops ops{draw::show_picture(Surface::Work, Surface::CleanFace), draw::show_picture(Surface::Photo, Surface::Work)};
  save_square(ops, {placement.backgroundX, placement.backgroundY}, saturate_px(double{limits.lensPictureSide}), sizes);
  return ops;
}

}  // namespace rudevi
