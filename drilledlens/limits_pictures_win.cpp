/*
 * Carries out planned DrawOps on the form's Image controls. image maps each Surface to its
 * control, and run_one draws one op on the target's bitmap through a canvas. run repaints the
 * photo once at the end if any op changed it, unless a later Refresh of the photo already did so.
 * Ops aimed at a control with no picture, or whose canvas cannot be opened, are skipped.
 */
#include "drilledlens/limits_pictures_win.h"

#include <cmath>

#include "common/forms/win/canvas.h"
#include "drilledlens/module_pictures_win.h"

namespace rudevi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Null handles, or handles whose description cannot be read, count as different layouts.
bool same_layout(HBITMAP a, HBITMAP b) {
  BITMAP x{}, y{};
  if (!a || !b || !GetObjectA(a, sizeof x, &x) || !GetObjectA(b, sizeof y, &y)) return false;
  return x.bmWidth == y.bmWidth && x.bmHeight == y.bmHeight && x.bmBitsPixel == y.bmBitsPixel &&
         x.bmPlanes == y.bmPlanes;
}

// Whether the outline of the ellipse in the box can cross the picture of
// that size. A circle far larger than the picture, around it or beside it,
// draws nothing there and would only cost the time of its whole outline.
bool outline_reaches(const DrawOp& op, forms::Size picture) {
  const double left = op.x, top = op.y, right = op.x2, bottom = op.y2;
  // A box wholly left of, above, right of or below the picture cannot cross it.
  if (right < 0 || bottom < 0 || left > picture.width || top > picture.height) return false;
  // A box that is not square (an ellipse, not a circle) is always drawn.
  if (right - left != bottom - top) return true;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2, r = (right - left) / 2;
  auto distance = [&](double x, double y) { return std::hypot(x - cx, y - cy); };
  // The picture's farthest corner and its nearest point from the centre.
  double farthest = 0;
  for (double x : {0.0, double(picture.width)}) {
    for (double y : {0.0, double(picture.height)}) farthest = std::max(farthest, distance(x, y));
  }
  const double nearest =
      distance(std::clamp(cx, 0.0, double(picture.width)), std::clamp(cy, 0.0, double(picture.height)));
  constexpr double kPen = 2;
  // The pen's 2 px of slack lets an outline just touching an edge through. For a 592 x 496 picture
  // and a circle centred at (296,248) with radius 1000, the farthest corner lies about 386 px
  // away, well below 998, so the picture sits inside the circle and nothing is drawn.
  return farthest >= r - kPen && nearest <= r + kPen;
}

}  // namespace

forms::Image& LimitsPictures::image(Surface s) const {
  switch (s) {
    case Surface::Photo:
      return form_.ip;
    case Surface::Work:
      return form_.i_travail;
    case Surface::CleanFace:
      return form_.i_temp_limites;
    case Surface::Background:
      return form_.copyfd1;
    case Surface::LensRight:
      return form_.verresd;
    case Surface::LensLeft:
      return form_.verresg;
  }
  // Reached only for a value outside the named enumerators.
  return form_.ip;
}

PictureSizes LimitsPictures::sizes() const {
  const forms::Size photo = form_.ip.picture_size();
  const forms::Size background = form_.copyfd1.picture_size();
  return {photo.width, photo.height, background.width, background.height};
}

void LimitsPictures::run(const std::vector<DrawOp>& ops) {
  bool photo_changed = false;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawKind::Refresh) {
      image(op.target).repaint();
      // A refresh of the photo settles any earlier change, so the final repaint is needed only if
      // a later op changes the photo again.
      if (op.target == Surface::Photo) photo_changed = false;
      continue;
    }
    photo_changed |= run_one(op);
  }
  if (photo_changed) form_.ip.repaint();
}

bool LimitsPictures::run_one(const DrawOp& op) {
  forms::Image& target = image(op.target);
  const bool photo = op.target == Surface::Photo;
  if (op.kind == DrawKind::ShowPicture) {
    HBITMAP source = image(op.source).picture();
    // With matching layouts the pixels are copied into the target's own bitmap, which keeps its
    // handle. The copy counts as a photo change so that it gets repainted.
    if (same_layout(target.picture(), source)) {
      forms::BitmapCanvas to(target.picture());
      forms::BitmapCanvas from(source);
      const forms::Size size = forms::bitmap_size(source);
      if (to && from) BitBlt(to.dc(), 0, 0, size.width, size.height, from.dc(), 0, 0, SRCCOPY);
      return photo;
    }
    // A picture of another size or kind: the target takes a copy, and shows
    // it.
    target.set_picture(forms::copy_picture(source));
    // The replacement is not counted as a photo change, so it schedules no final repaint.
    return false;
  }
  if (!target.picture()) return false;
  forms::BitmapCanvas canvas(target.picture());
  if (!canvas) return false;
  HDC dc = canvas.dc();
  switch (op.kind) {
    case DrawKind::CopyRect: {
      forms::Image& source = image(op.source);
      // When source and target are the same control, the copy runs within one device context
      // instead of opening a second canvas on the same bitmap.
      if (&source == &target) {
        BitBlt(dc, op.x, op.y, op.width, op.height, dc, op.fromX, op.fromY, SRCCOPY);
      } else if (source.picture()) {
        forms::BitmapCanvas from(source.picture());
        if (from) BitBlt(dc, op.x, op.y, op.width, op.height, from.dc(), op.fromX, op.fromY, SRCCOPY);
      }
      break;
    }
    case DrawKind::Line: {
      forms::PenGuard pen(dc, kWhite);
      forms::draw_line(dc, {op.x, op.y}, {op.x2, op.y2});
      break;
    }
    case DrawKind::Ellipse: {
      // Skips circles whose outline cannot cross the picture; the op still counts as a photo
      // change below.
      if (!outline_reaches(op, target.picture_size())) break;
      forms::PenGuard pen(dc, kWhite);
      Ellipse(dc, op.x, op.y, op.x2, op.y2);
      break;
    }
    case DrawKind::StretchLens: {
      forms::Image& lens = image(op.source);
      // A lens control without a picture, or a square of no positive size, draws nothing.
      if (!lens.picture() || op.width <= 0 || op.height <= 0) break;
      forms::BitmapCanvas from(lens.picture());
      if (from) {
        // MERGEPAINT ORs the inverted lens picture into the target. White lens pixels leave the
        // photo as it is, and darker ones lighten it.
        StretchBlt(dc, op.x, op.y, op.width, op.height, from.dc(), op.fromX, op.fromY, op.fromWidth, op.fromHeight,
                   MERGEPAINT);
      }
      break;
    }
    default:
      break;
  }
  // Any op on the photo that gets this far counts as a change, even one skipped inside the switch.
  return photo;
}

}  // namespace rudevi
