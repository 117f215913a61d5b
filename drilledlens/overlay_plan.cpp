/*
 * Turns the lens box, the fitting state and the technical limits into plans: ordered lists of
 * drawing operations on named surfaces, which the Windows layer runs later. stretch_lenses sizes
 * the two stretched lens pictures to the box. redraw_photo then restores the clean face (whole, as
 * a band, or under the limits overlay), merges those stretched pictures onto it and asks for a
 * repaint, so it relies on stretch_lenses having run for the current box. build_mask works on the
 * lens pictures themselves for a memorisation. These functions only build vectors; none of them
 * draws.
 */
#include "drilledlens/overlay_plan.h"

#include <algorithm>
#include <utility>

namespace rudevi::plan {
namespace {

// The lens pictures of the limits dialog are stretched from the controls'
// area, whatever the size of the picture loaded into them.
constexpr int kLimitsPictureSide = 257;
// Rows of face restored above and below the pair in a drag step.
constexpr int kBandMargin = 25;

// A box with no positive width or height gets no lenses drawn, and build_mask stretches nothing
// into it.
bool has_box(const LensBox& box) { return box.width > 0 && box.height > 0; }

// The right lens starts one box width plus the spacing to the right of the left lens. The sum is
// formed in long long and saturated: x = 100, width = 150 and spacing = 40 give 290, and huge
// values stop at INT_MAX instead of overflowing.
int right_box_x(const LensBox& box) {
  return saturating_trunc(static_cast<double>(static_cast<long long>(box.x) + box.width + box.spacing));
}

// A line coordinate off the photo draws nothing wherever it lies: it is
// brought next to the photo, so a far value never reaches the drawing.
int line_x(int x) { return std::clamp(x, -1, kPhotoWidth + 1); }
// The same for rows: y = 5000 becomes 497 and y = -300 becomes -1, one pixel off either edge.
int line_y(int y) { return std::clamp(y, -1, kPhotoHeight + 1); }

// An empty source picture adds nothing, not even the Resize, so the stretched surface keeps
// whatever it held before.
void add_stretch(Plan& out, Surface source, PictureSize size, Surface target, const LensBox& box) {
  if (size.empty()) return;
  // Resizing first makes the target exactly the box's size, so redraw_photo's box-sized Blit from
  // it stays inside it.
  out.push_back(Resize{target, box.width, box.height});
  out.push_back(Stretch{source, {0, 0, size.width, size.height}, target, {0, 0, box.width, box.height}, Rop::SrcCopy});
}

void add_limits(Plan& out, const TechnicalLimits& limits) {
  // Two full-width horizontal lines mark the height limits, then four full-height vertical lines
  // mark the temporal and nasal x values.
  out.push_back(Line{Surface::Photo, 0, line_y(limits.heightTopY), kPhotoWidth, line_y(limits.heightTopY)});
  out.push_back(Line{Surface::Photo, 0, line_y(limits.heightBottomY), kPhotoWidth, line_y(limits.heightBottomY)});
  for (int x : {limits.temporalLeftX, limits.temporalRightX, limits.nasalRightX, limits.nasalLeftX}) {
    out.push_back(Line{Surface::Photo, line_x(x), 0, line_x(x), kPhotoHeight});
  }
  // A positive radius circles each lens point: r = 5 at (100, 200) gives the box 95, 195, 105,
  // 205, with fractions truncated toward zero.
  if (limits.markRadius > 0.0f) {
    const double r = limits.markRadius;
    for (auto [cx, cy] : {std::pair{limits.lens1X, limits.lens1Y}, std::pair{limits.lens2X, limits.lens2Y}}) {
      out.push_back(Ellipse{Surface::Photo, saturating_trunc(cx - r), saturating_trunc(cy - r),
                            saturating_trunc(cx + r), saturating_trunc(cy + r)});
    }
  }
  // A radius of exactly -1 selects the other overlay: the limits dialog's lens pictures, read over
  // their fixed 257-pixel square, are stretched to side x side with their top-left corner at each
  // lens point. Any other non-positive radius draws no marks.
  if (limits.markRadius == -1.0f) {
    const int side = saturating_trunc(limits.lensPictureSide);
    // A side that truncates to zero or less draws neither picture.
    if (side > 0) {
      const Rect from{0, 0, kLimitsPictureSide, kLimitsPictureSide};
      out.push_back(Stretch{
          Surface::LimitsLeft, from, Surface::Photo, {limits.lens1X, limits.lens1Y, side, side}, Rop::MergePaint});
      out.push_back(Stretch{
          Surface::LimitsRight, from, Surface::Photo, {limits.lens2X, limits.lens2Y, side, side}, Rop::MergePaint});
    }
  }
}

}  // namespace

Plan stretch_lenses(const LensBox& box, const FittingState& fitting) {
  Plan out;
  // Both conditions must hold. Otherwise the plan is empty and the stretched surfaces keep their
  // earlier content.
  if (!fitting.lensShown || !has_box(box)) return out;
  add_stretch(out, Surface::LensLeft, fitting.leftPicture, Surface::StretchedLeft, box);
  add_stretch(out, Surface::LensRight, fitting.rightPicture, Surface::StretchedRight, box);
  return out;
}

Plan redraw_photo(const LensBox& box, const FittingState& fitting, const TechnicalLimits& limits, PictureSize face,
                  bool full, int bandY) {
  Plan out;
  // The face size is clamped to the photo, so a larger clean face is never copied beyond 592 x
  // 496.
  const int face_width = std::clamp(face.width, 0, kPhotoWidth);
  const int face_height = std::clamp(face.height, 0, kPhotoHeight);
  const bool overlay = fitting.limitsOverlayOn && limits_overlay_has_content(limits);
  // With the overlay on, both full and bandY are ignored.
  if (overlay) {
    // The overlay starts from a fresh copy of the whole face, band or not.
    out.push_back(CopyPicture{Surface::CleanFace, Surface::Photo});
    add_limits(out, limits);
  } else if (full) {
    if (face_width > 0 && face_height > 0) {
      out.push_back(Blit{Surface::CleanFace, {0, 0, face_width, face_height}, Surface::Photo, 0, 0, Rop::SrcCopy});
    }
  } else {
    // The band runs from 25 rows above bandY to 25 rows below the box's bottom. It is computed in
    // long long and clipped to the face: bandY = 200 and height = 120 give rows 175 to 344, and
    // bandY = 10 starts at row 0.
    const long long top = std::max(static_cast<long long>(bandY) - kBandMargin, 0LL);
    const long long bottom = std::min(static_cast<long long>(bandY) - kBandMargin + box.height + 2 * kBandMargin,
                                      static_cast<long long>(face_height));
    // A band lying wholly off the face, or a zero face width, restores nothing.
    if (face_width > 0 && bottom > top) {
      const int y = static_cast<int>(top);
      out.push_back(Blit{
          Surface::CleanFace, {0, y, face_width, static_cast<int>(bottom - top)}, Surface::Photo, 0, y, Rop::SrcCopy});
    }
  }
  // The lenses go last so the background restore cannot cover them. MergePaint ORs the inverted
  // lens pixels into the photo.
  if (fitting.lensShown && has_box(box)) {
    const Rect lens{0, 0, box.width, box.height};
    out.push_back(Blit{Surface::StretchedLeft, lens, Surface::Photo, box.x, box.y, Rop::MergePaint});
    out.push_back(Blit{Surface::StretchedRight, lens, Surface::Photo, right_box_x(box), box.y, Rop::MergePaint});
  }
  // The repaint is appended on every path, even when nothing else was drawn.
  out.push_back(Refresh{});
  return out;
}

Plan build_mask(const LensBox& box, const FittingState& fitting) {
  Plan out;
  // Both pictures must be non-empty here, unlike stretch_lenses, which handles each side on its
  // own.
  if (!fitting.lensShown || fitting.leftPicture.empty() || fitting.rightPicture.empty()) return out;
  const PictureSize left = fitting.leftPicture;
  const PictureSize right = fitting.rightPicture;
  // The fill works on copies, so the lens pictures that the composite uses stay unchanged.
  out.push_back(CopyPicture{Surface::LensLeft, Surface::MaskLeft});
  out.push_back(FillPoly{Surface::MaskLeft, 0, left.width, 0, left.height - 1});
  out.push_back(CopyPicture{Surface::LensRight, Surface::MaskRight});
  out.push_back(FillPoly{Surface::MaskRight, 0, right.width, 0, right.height - 1});
  const Rect whole{0, 0, kPhotoWidth, kPhotoHeight};
  out.push_back(Resize{Surface::Mask, kPhotoWidth, kPhotoHeight});
  // The mask is filled white everywhere first. With an empty box nothing is stretched, and the
  // inversion then leaves the whole mask black.
  out.push_back(FillWhite{Surface::Mask, whole});
  if (has_box(box)) {
    out.push_back(Stretch{Surface::MaskLeft,
                          {0, 0, left.width, left.height},
                          Surface::Mask,
                          {box.x, box.y, box.width, box.height},
                          Rop::SrcCopy});
    out.push_back(Stretch{Surface::MaskRight,
                          {0, 0, right.width, right.height},
                          Surface::Mask,
                          {right_box_x(box), box.y, box.width, box.height},
                          Rop::SrcCopy});
  }
  // Inverting the whole picture turns the white background outside the lenses black.
  out.push_back(Invert{Surface::Mask, whole});
  return out;
}

}  // namespace rudevi::plan
