// The render of the tint preview as data: where the lens squares lie on the
// photo, which rows the tint covers, and the ordered raster operations that
// turn the painted eye into a two-lens mask and combine the tinted photo
// with the plain one. The Windows layer runs the steps on its bitmaps.
//
// Rows of the mask box count from the bottom of the picture (as the filter
// library measures them); rectangles are GDI's, y downward, right and
// bottom edges excluded.
#pragma once

#include <cstdint>
#include <vector>

#include "common/forms/geometry.h"
#include "common/packed_dib.h"
#include "phototools/sorelle/lens_placement.h"

namespace sorelle {

using forms::Rect;
using forms::Size;

// The photo area of the tint form, and of its lens mask and tinted photo.
inline constexpr int kViewWidth = 592;
inline constexpr int kViewHeight = 496;
// The zoomed eye, and so the eye mask, of the system's pictures.
inline constexpr int kEyeSide = 500;
// Each lens square on the photo.
inline constexpr int kLensSquareSide = 230;

// The square the eye mask is stretched into: (x, y) to (x + 230, y + 230).
Rect right_eye_square(const Placement& p);
// The square of the mirrored mask: d to the right of the right-eye square.
Rect left_eye_square(const Placement& p);

// The box of the white pixels in the left half of the lens mask, as
// analyseImage returns it; its start values (1000, 1000, 0, 0) stay when
// there is none.
struct MaskBox {
  int xmin = 1000;
  int ymin = 1000;
  int xmax = 0;
  int ymax = 0;
  bool empty() const { return xmin > xmax || ymin > ymax; }
};

// The two row arguments of teinteVerre, which tints rows row_top down to
// row_bottom + 1 when both are non-zero and otherwise finds a band of its
// own from the photo's white pixels.
struct TintRows {
  std::int16_t row_top = 0;
  std::int16_t row_bottom = 0;
  friend bool operator==(TintRows a, TintRows b) { return a.row_top == b.row_top && a.row_bottom == b.row_bottom; }
};

// Rows ymax down to ymin, the lowest lens row included, never a zero
// argument: a lens on row 0 or 1 passes -1 below it, one on row 0 only
// passes 1 above it (the extra row lies outside the lens mask, which keeps
// it untinted). Without a box, every row of the photo area: the mask alone
// then decides where the tint shows.
TintRows tint_rows(const MaskBox& box);

enum class Surface {
  Photo,        // the face photo as loaded, never changed
  EyeMask,      // the working picture: the black-and-white mask of the eye
  MirroredEye,  // a temporary picture of the eye mask's size
  LensMask,     // Image5: white inside the two lenses, black elsewhere
  Tinted,       // Image4: the photo tinted over the lens rows
  View,         // Image1: what the optician sees
};

enum class RasterOp { SrcCopy, NotSrcCopy, MergePaint, SrcPaint, SrcAnd };

struct RenderStep {
  enum class Kind {
    // source_rect of source onto target_rect of target with rop; a
    // StretchBlt when the sizes differ, in the DC's default stretch mode
    // (black on white, which keeps the painted pixels when shrinking).
    Copy,
    // target_rect of target filled black (black pen, solid black brush).
    FillBlack,
    // target takes source mirrored left to right: column c of target from
    // column width - 1 - c of source. Target and source are different
    // pictures, so no copy reads what it has just written.
    Mirror,
    // analyseImage on target: the MaskBox of the next Tint steps.
    Measure,
    // target takes teinteVerre(source, tint_rows(box), colour, density).
    Tint,
    // target shown and repainted.
    Show,
  };
  Kind kind = Kind::Copy;
  Surface target = Surface::View;
  Rect target_rect;
  Surface source = Surface::Photo;
  Rect source_rect;
  RasterOp rop = RasterOp::SrcCopy;
  friend bool operator==(const RenderStep& a, const RenderStep& b) {
    return a.kind == b.kind && a.target == b.target && a.target_rect == b.target_rect && a.source == b.source &&
           a.source_rect == b.source_rect && a.rop == b.rop;
  }
};

// The Mirror step on pixels: column c of the result is column width - 1 - c
// of the picture, on every row.
dib::PackedDib mirrored_left_right(const dib::PackedDib& picture);

// The steps of one render, in order. With rebuild_mask the lens mask is
// built again from the eye mask (of size eye: 500 x 500 for the system's
// pictures) at the placement and measured; without, the previous mask and
// box serve again and only the colour and the density change. The eye mask
// itself is never written.
std::vector<RenderStep> render_steps(const Placement& placement, Size eye, bool rebuild_mask);

}  // namespace sorelle
