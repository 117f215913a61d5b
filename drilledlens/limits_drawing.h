// Drawing operations of the technical limits dialog, planned by the portable
// code and carried out by the Windows layer in the order given: picture
// copies, raster copies, white lines and circle outlines, stretched lens
// pictures.
#pragma once

#include <string>

namespace rudevi {

// The pictures of the dialog.
enum class Surface {
  Photo,       // IP: the photo on screen
  Work,        // ITravail: the work copy previews are composed on
  CleanFace,   // ITempLimites: the clean face, never drawn on
  Background,  // Copyfd1: the photo square under the moving lens picture
  LensRight,   // Verresd: the first lens picture
  LensLeft,    // Verresg: the second lens picture
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// The sizes of the two pictures that raster copies read and write: the
// photo's (IP) and the background store's (Copyfd1). Copies are clipped to
// both, so a square larger than the photo never reaches outside either.
struct PictureSizes {
  int photoWidth = 592;
  int photoHeight = 496;
  int backgroundWidth = 592;
  int backgroundHeight = 496;
};

// The lens pictures are stretched from their controls' whole area, whatever
// the size of the picture loaded into them.
inline constexpr int kLensPictureArea = 257;

enum class DrawKind {
  ShowPicture,  // target takes a copy of source's picture (and shows it)
  CopyRect,     // SRCCOPY of size from source at `from` to target at `at`
  Line,         // white pen from `at` to `to`
  Ellipse,      // white outline, clear brush, bounding box `at` to `to`
  StretchLens,  // source's area `from` + `fromSize` stretched into `at` + `size`, MERGEPAINT
  Refresh,      // target repainted on screen
};

struct DrawOp {
  DrawKind kind = DrawKind::Refresh;
  Surface target = Surface::Photo;
  Surface source = Surface::Photo;
  int x = 0, y = 0;                   // at
  int x2 = 0, y2 = 0;                 // to (lines, ellipses)
  int width = 0, height = 0;          // size (copies, stretches)
  int fromX = 0, fromY = 0;           // source origin (copies, stretches)
  int fromWidth = 0, fromHeight = 0;  // source size (stretches)

  bool operator==(const DrawOp& o) const;
  bool operator!=(const DrawOp& o) const { return !(*this == o); }
};

namespace draw {

DrawOp show_picture(Surface target, Surface source);
DrawOp copy_rect(Surface target, int x, int y, Surface source, int fromX, int fromY, int width, int height);
DrawOp line(Surface target, int x1, int y1, int x2, int y2);
DrawOp ellipse(Surface target, int left, int top, int right, int bottom);
// The whole lens picture area into the square of `side` at (x, y).
DrawOp stretch_lens(Surface target, Surface lens, int x, int y, int side);
DrawOp refresh(Surface target);

// "line Work (10,0)-(10,496)": for test messages.
std::string describe(const DrawOp& op);

}  // namespace draw
}  // namespace rudevi
