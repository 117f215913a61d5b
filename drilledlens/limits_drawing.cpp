/*
 * Builds the plain DrawOp records that the portable planner returns and the Windows layer carries
 * out. Each maker fills only the fields its kind reads and leaves the rest at zero, so two ops
 * planned the same way compare equal. describe turns one op into a single line of text.
 */
#include "drilledlens/limits_drawing.h"

#include <tuple>

namespace rudevi {
namespace {

// Ties all thirteen fields into one tuple, so operator== compares every field in order. A field
// added to DrawOp but not listed here would be ignored by equality.
auto fields(const DrawOp& o) {
  return std::tie(o.kind, o.target, o.source, o.x, o.y, o.x2, o.y2, o.width, o.height, o.fromX, o.fromY, o.fromWidth,
                  o.fromHeight);
}

const char* surface_name(Surface s) {
  switch (s) {
    case Surface::Photo:
      return "Photo";
    case Surface::Work:
      return "Work";
    case Surface::CleanFace:
      return "CleanFace";
    case Surface::Background:
      return "Background";
    case Surface::LensRight:
      return "LensRight";
    case Surface::LensLeft:
      return "LensLeft";
  }
  // Reached only for a value outside the named enumerators, such as one made by a cast.
  return "?";
}

std::string point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

bool DrawOp::operator==(const DrawOp& o) const { return fields(*this) == fields(o); }

namespace draw {

DrawOp show_picture(Surface target, Surface source) {
  DrawOp op;
  op.kind = DrawKind::ShowPicture;
  op.target = target;
  op.source = source;
  return op;
}

DrawOp copy_rect(Surface target, int x, int y, Surface source, int fromX, int fromY, int width, int height) {
  DrawOp op;
  op.kind = DrawKind::CopyRect;
  op.target = target;
  op.source = source;
  op.x = x;
  op.y = y;
  op.fromX = fromX;
  op.fromY = fromY;
  op.width = width;
  op.height = height;
  return op;
}

DrawOp line(Surface target, int x1, int y1, int x2, int y2) {
  DrawOp op;
  op.kind = DrawKind::Line;
  op.target = target;
  // A line draws on one picture only, so its source is set to its target rather than left at the
  // default.
  op.source = target;
  op.x = x1;
  op.y = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

DrawOp ellipse(Surface target, int left, int top, int right, int bottom) {
  // Reuses the line's layout: the bounding box's corners go into x,y and x2,y2, and the source
  // equals the target.
  DrawOp op = line(target, left, top, right, bottom);
  op.kind = DrawKind::Ellipse;
  return op;
}

DrawOp stretch_lens(Surface target, Surface lens, int x, int y, int side) {
  DrawOp op;
  op.kind = DrawKind::StretchLens;
  op.target = target;
  op.source = lens;
  op.x = x;
  op.y = y;
  op.width = side;
  op.height = side;
  // The source area is always the fixed square from (0,0), whatever the destination side. For
  // example, side 300 stretches 257 x 257 pixels into 300 x 300.
  op.fromWidth = kLensPictureArea;
  op.fromHeight = kLensPictureArea;
  return op;
}

DrawOp refresh(Surface target) {
  DrawOp op;
  op.kind = DrawKind::Refresh;
  op.target = target;
  op.source = target;
  return op;
}

// Source-side fields appear only for the kinds that read them. A copy, for example, gives "copy
// Work (0,0) <- Background (10,20) 50x50".
std::string describe(const DrawOp& op) {
  const std::string target = surface_name(op.target);
  const std::string source = surface_name(op.source);
  switch (op.kind) {
    case DrawKind::ShowPicture:
      return "show " + target + " <- " + source;
    case DrawKind::CopyRect:
      return "copy " + target + " " + point(op.x, op.y) + " <- " + source + " " + point(op.fromX, op.fromY) + " " +
             size(op.width, op.height);
    case DrawKind::Line:
      return "line " + target + " " + point(op.x, op.y) + "-" + point(op.x2, op.y2);
    case DrawKind::Ellipse:
      return "ellipse " + target + " " + point(op.x, op.y) + "-" + point(op.x2, op.y2);
    case DrawKind::StretchLens:
      return "stretch " + target + " " + point(op.x, op.y) + " " + size(op.width, op.height) + " <- " + source + " " +
             point(op.fromX, op.fromY) + " " + size(op.fromWidth, op.fromHeight);
    case DrawKind::Refresh:
      return "refresh " + target;
  }
  return "?";
}

}  // namespace draw
}  // namespace rudevi
