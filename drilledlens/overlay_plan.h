// What the lens fitting and the memorisation draw, as plans of drawing
// operations that the Windows layer runs in order on the main form's
// pictures. A plan never reads outside a work picture: the stretched lens
// pictures are sized to the box first, and the face band is clipped to the
// face.
#pragma once

#include <variant>
#include <vector>

#include "drilledlens/fitting_state.h"
#include "drilledlens/lens_box.h"
#include "drilledlens/photo_geometry.h"
#include "drilledlens/technical_limits.h"

namespace rudevi::plan {

// The main form's pictures.
enum class Surface {
  CleanFace,       // ImageTempVisage: the cleaned photo, never drawn on
  Photo,           // ImagePrincipale: the composite
  LensLeft,        // ImageVerreGauche: the lens picture "d" at its own size
  LensRight,       // ImageVerreDroit: the lens picture "g"
  StretchedLeft,   // ImageVerreGaucheStretche
  StretchedRight,  // ImageVerreDroitStretche
  LimitsLeft,      // Verresd: the limits dialog's first lens picture
  LimitsRight,     // Verresg
  MaskLeft,        // IGaucheMasque
  MaskRight,       // IDroiteMasque
  Mask,            // ImageMasque
};

enum class Rop {
  SrcCopy,     // SRCCOPY
  MergePaint,  // MERGEPAINT: destination OR NOT source
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

// The target picture becomes a new picture of that size (content undefined
// until drawn).
struct Resize {
  Surface target;
  int width, height;
};
// The target picture becomes a copy of the whole source picture.
struct CopyPicture {
  Surface source;
  Surface target;
};
// BitBlt of the `from` rectangle to (x, y) of the target.
struct Blit {
  Surface source;
  Rect from;
  Surface target;
  int x, y;
  Rop rop;
};
// StretchBlt of `from` into `to`, in the device context's default
// stretching mode (BLACKONWHITE: black pixels survive a shrink).
struct Stretch {
  Surface source;
  Rect from;
  Surface target;
  Rect to;
  Rop rop;
};
// A line with a solid black pen one pixel wide; the end point itself is
// not drawn.
struct Line {
  Surface target;
  int x0, y0, x1, y1;
};
// An ellipse outline in a black pen, not filled, in the bounding box
// left, top, right, bottom (right and bottom excluded).
struct Ellipse {
  Surface target;
  int left, top, right, bottom;
};
// The area filled white (white pen and brush).
struct FillWhite {
  Surface target;
  Rect area;
};
// The area inverted in place (DSTINVERT).
struct Invert {
  Surface target;
  Rect area;
};
// filter's FillPoly2b(picture, x0, x1, y0, y1); the bitmap it returns
// replaces the target's picture.
struct FillPoly {
  Surface target;
  int x0, x1, y0, y1;
};
// ImagePrincipale repainted on screen.
struct Refresh {};

using Op = std::variant<Resize, CopyPicture, Blit, Stretch, Line, Ellipse, FillWhite, Invert, FillPoly, Refresh>;
using Plan = std::vector<Op>;

// Both lens pictures stretched to the box, into work pictures of the box's
// size. Nothing for an empty box or a lens not fitted.
Plan stretch_lenses(const LensBox& box, const FittingState& fitting);

// The composite: the clean face (all of it, or in a drag step only the
// full-width band from bandY - 25 to 25 below the box), the limits overlay
// when it is on and has something to draw (then always on the whole face),
// the two lenses merged, and the repaint. `face` is the size of the clean
// face picture.
Plan redraw_photo(const LensBox& box, const FittingState& fitting, const TechnicalLimits& limits, PictureSize face,
                  bool full, int bandY = 0);

// The lens mask of a memorisation: each lens picture copied and filled,
// stretched into its box on a white 592 x 496 picture, then inverted, so the
// lens areas are white and everything else black.
Plan build_mask(const LensBox& box, const FittingState& fitting);

}  // namespace rudevi::plan
