/*
 * Builds the tint render as a list of steps without touching pixels. The two lens squares come
 * from the placement, and tint_rows turns the measured mask box into teinteVerre's row arguments.
 * render_steps orders the copy, fill, mirror, measure, tint and combine steps that the Windows
 * renderer runs. mirrored_left_right is the pixel form of the Mirror step.
 */
#include "phototools/sorelle/tint_render.h"

#include <algorithm>

namespace sorelle {
namespace {

constexpr Rect kView{0, 0, kViewWidth, kViewHeight};

RenderStep copy(Surface target, Rect target_rect, Surface source, Rect source_rect, RasterOp rop) {
  RenderStep s;
  s.kind = RenderStep::Kind::Copy;
  s.target = target;
  s.target_rect = target_rect;
  s.source = source;
  s.source_rect = source_rect;
  s.rop = rop;
  return s;
}

RenderStep step(RenderStep::Kind kind, Surface target, Rect target_rect, Surface source = Surface::Photo,
                Rect source_rect = {}) {
  RenderStep s;
  s.kind = kind;
  s.target = target;
  s.target_rect = target_rect;
  s.source = source;
  s.source_rect = source_rect;
  return s;
}

// Rows are narrowed to 16 bits for teinteVerre; clamping first keeps an out-of-range row at the
// nearest limit instead of wrapping it.
std::int16_t to_row(int row) { return static_cast<std::int16_t>(std::clamp(row, -32768, 32767)); }

}  // namespace

Rect right_eye_square(const Placement& p) { return {p.x, p.y, kLensSquareSide, kLensSquareSide}; }

Rect left_eye_square(const Placement& p) { return right_eye_square(p).offset(p.d, 0); }

TintRows tint_rows(const MaskBox& box) {
  // An empty box gives rows 495 down to 0, the whole height of the 592 x 496 view.
  if (box.empty()) return {to_row(kViewHeight - 1), -1};
  const int top = std::max(box.ymax, 1);
  const int bottom = box.ymin - 1;
  // Example: ymin 1 gives bottom 0, which becomes -1 so teinteVerre does not fall back to its own
  // band; ymax 0 becomes top 1.
  return {to_row(top), to_row(bottom == 0 ? -1 : bottom)};
}

dib::PackedDib mirrored_left_right(const dib::PackedDib& picture) {
  // Starting from a copy keeps the header and any row padding; the loop only moves three bytes per
  // pixel.
  dib::PackedDib out = picture;
  const int w = picture.width();
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* from = picture.row(y);
    std::uint8_t* to = out.row(y);
    for (int c = 0; c < w; ++c)
      std::copy_n(from + 3 * static_cast<std::size_t>(w - 1 - c), 3, to + 3 * static_cast<std::size_t>(c));
  }
  return out;
}

std::vector<RenderStep> render_steps(const Placement& placement, Size eye, bool rebuild_mask) {
  using Kind = RenderStep::Kind;
  const Rect whole_eye{0, 0, eye.width, eye.height};
  std::vector<RenderStep> steps;
  steps.push_back(copy(Surface::View, kView, Surface::Photo, kView, RasterOp::SrcCopy));
  if (rebuild_mask) {
    // Blackening the whole mask first leaves everything outside the two squares black, and so
    // untinted, and clears the squares of any earlier placement.
    steps.push_back(step(Kind::FillBlack, Surface::LensMask, kView));
    steps.push_back(
        copy(Surface::LensMask, right_eye_square(placement), Surface::EyeMask, whole_eye, RasterOp::NotSrcCopy));
    steps.push_back(step(Kind::Mirror, Surface::MirroredEye, whole_eye, Surface::EyeMask, whole_eye));
    steps.push_back(
        copy(Surface::LensMask, left_eye_square(placement), Surface::MirroredEye, whole_eye, RasterOp::NotSrcCopy));
    steps.push_back(step(Kind::Measure, Surface::LensMask, kView));
  }
  steps.push_back(step(Kind::Tint, Surface::Tinted, kView, Surface::Photo, kView));
  // Outside the lenses the tinted photo turns white and the plain photo
  // stays; inside, the plain photo turns white and takes the tinted pixels.
  steps.push_back(copy(Surface::Tinted, kView, Surface::LensMask, kView, RasterOp::MergePaint));
  steps.push_back(copy(Surface::View, kView, Surface::LensMask, kView, RasterOp::SrcPaint));
  steps.push_back(copy(Surface::View, kView, Surface::Tinted, kView, RasterOp::SrcAnd));
  steps.push_back(step(Kind::Show, Surface::View, kView));
  return steps;
}

}  // namespace sorelle
