/*
 * Executes a plan, an ordered list of variant operations, against the main form's pictures. run
 * visits each operation with one Step visitor, which resolves each Surface to a form image through
 * PlanPainter::image and draws with GDI on a memory canvas of that image's bitmap. Drawing steps
 * do nothing when a canvas cannot be opened, so only FillPoly can stop a plan. It stops the plan
 * when no fill function is given, when the target has no picture, or when the function returns no
 * bitmap. Resize and CopyPicture replace or overwrite the pictures that later steps draw into, so
 * the order of the plan matters.
 */
#include "drilledlens/plan_painter_win.h"

#include <variant>

#include "common/forms/win/canvas.h"
#include "drilledlens/module_pictures_win.h"

namespace rudevi {
namespace {

// Only MergePaint gets its own raster code; every other Rop value falls back to a plain copy
// (SRCCOPY).
DWORD raster_operation(plan::Rop rop) { return rop == plan::Rop::MergePaint ? MERGEPAINT : SRCCOPY; }

// One operation on the pictures; false stops the plan.
class Step {
 public:
  // Holds the painter by reference, so a Step must not outlive the PlanPainter that run builds it
  // from; fill_poly may be null, and only the FillPoly step checks it.
  Step(PlanPainter& painter, ModuleLibraries::FillPoly2bFn fill_poly) : painter_(painter), fill_poly_(fill_poly) {}

  bool operator()(const plan::Resize& op) {
    // Replaces the target's picture with a new op.width by op.height bitmap; the empty callback
    // draws nothing into it.
    painter_.image(op.target).set_picture(forms::make_picture({op.width, op.height}, [](HDC) {}));
    return true;
  }

  bool operator()(const plan::CopyPicture& op) {
    HBITMAP source = painter_.image(op.source).picture();
    forms::Image& target = painter_.image(op.target);
    // A picture of the same size takes the copy in place, so the photo on
    // screen is not repainted half drawn.
    const forms::Size size = forms::bitmap_size(source);
    // Example: a 592x496 source onto a 592x496 target is blitted in place; onto a target with no
    // picture, or a 400x300 one, the target gets a new copy instead.
    if (source && target.picture() && forms::bitmap_size(target.picture()) == size) {
      forms::BitmapCanvas from(source), to(target.picture());
      if (from && to) BitBlt(to.dc(), 0, 0, size.width, size.height, from.dc(), 0, 0, SRCCOPY);
    } else {
      target.set_picture(forms::copy_picture(source));
    }
    return true;
  }

  bool operator()(const plan::Blit& op) {
    forms::BitmapCanvas from(painter_.image(op.source).picture()), to(painter_.image(op.target).picture());
    if (from && to) {
      // Copies op.from's rectangle unscaled, with its top-left corner landing at (op.x, op.y) in
      // the target.
      BitBlt(to.dc(), op.x, op.y, op.from.width, op.from.height, from.dc(), op.from.x, op.from.y,
             raster_operation(op.rop));
    }
    return true;
  }

  bool operator()(const plan::Stretch& op) {
    forms::BitmapCanvas from(painter_.image(op.source).picture()), to(painter_.image(op.target).picture());
    // The memory DC's own stretching mode (BLACKONWHITE) applies.
    if (from && to) {
      // Scales op.from onto op.to; when the two rectangles differ in aspect ratio the picture is
      // distorted.
      StretchBlt(to.dc(), op.to.x, op.to.y, op.to.width, op.to.height, from.dc(), op.from.x, op.from.y, op.from.width,
                 op.from.height, raster_operation(op.rop));
    }
    return true;
  }

  bool operator()(const plan::Line& op) {
    forms::BitmapCanvas to(painter_.image(op.target).picture());
    if (!to) return true;
    // The line is drawn with the black pen that PenGuard sets on the canvas.
    forms::PenGuard pen(to.dc(), RGB(0, 0, 0));
    forms::draw_line(to.dc(), {op.x0, op.y0}, {op.x1, op.y1});
    return true;
  }

  bool operator()(const plan::Ellipse& op) {
    forms::BitmapCanvas to(painter_.image(op.target).picture());
    if (!to) return true;
    forms::PenGuard pen(to.dc(), RGB(0, 0, 0));
    // Ellipse outlines with the black pen and fills with whatever brush the memory DC currently
    // holds.
    Ellipse(to.dc(), op.left, op.top, op.right, op.bottom);
    return true;
  }

  bool operator()(const plan::FillWhite& op) {
    forms::BitmapCanvas to(painter_.image(op.target).picture());
    // FillRect treats right and bottom as exclusive, so x + width is one past the last column;
    // e.g. area {10, 20, 5, 5} fills columns 10 to 14 and rows 20 to 24.
    const RECT area{op.area.x, op.area.y, op.area.x + op.area.width, op.area.y + op.area.height};
    if (to) FillRect(to.dc(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return true;
  }

  bool operator()(const plan::Invert& op) {
    forms::BitmapCanvas to(painter_.image(op.target).picture());
    // DSTINVERT flips every pixel in the area, so running the same Invert twice restores it.
    if (to) PatBlt(to.dc(), op.area.x, op.area.y, op.area.width, op.area.height, DSTINVERT);
    return true;
  }

  bool operator()(const plan::FillPoly& op) {
    forms::Image& target = painter_.image(op.target);
    // Unlike the drawing steps, a missing function or picture here stops the plan instead of being
    // skipped.
    if (!fill_poly_ || !target.picture()) return false;
    // The function gets the current picture with the two x then the two y values and returns a new
    // bitmap, which replaces the target's picture.
    win::Bitmap filled(fill_poly_(target.picture(), op.x0, op.x1, op.y0, op.y1));
    if (!filled) return false;
    target.set_picture(std::move(filled));
    return true;
  }

  bool operator()(const plan::Refresh&) {
    // Only redraws the Photo control on screen; it changes no picture, whatever surfaces the
    // earlier steps drew on.
    painter_.image(plan::Surface::Photo).repaint();
    return true;
  }

 private:
  PlanPainter& painter_;
  ModuleLibraries::FillPoly2bFn fill_poly_;
};

}  // namespace

// Maps each Surface to a MainForm image field; Mask, and any value outside the listed cases, falls
// through to image_masque.
forms::Image& PlanPainter::image(plan::Surface surface) {
  switch (surface) {
    case plan::Surface::CleanFace:
      return form_.image_temp_visage;
    case plan::Surface::Photo:
      return form_.image_principale;
    case plan::Surface::LensLeft:
      return form_.image_verre_gauche;
    case plan::Surface::LensRight:
      return form_.image_verre_droit;
    case plan::Surface::StretchedLeft:
      return form_.image_verre_gauche_stretche;
    case plan::Surface::StretchedRight:
      return form_.image_verre_droit_stretche;
    case plan::Surface::LimitsLeft:
      return form_.verresd;
    case plan::Surface::LimitsRight:
      return form_.verresg;
    case plan::Surface::MaskLeft:
      return form_.i_gauche_masque;
    case plan::Surface::MaskRight:
      return form_.i_droite_masque;
    case plan::Surface::Mask:
      break;
  }
  return form_.image_masque;
}

// One Step serves the whole plan, so fill_poly is the same for every FillPoly in it. The first
// false ends the loop, and run returns false with the earlier steps' drawing left in place; an
// empty plan returns true.
bool PlanPainter::run(const plan::Plan& plan, ModuleLibraries::FillPoly2bFn fill_poly) {
  Step step(*this, fill_poly);
  for (const plan::Op& op : plan) {
    if (!std::visit(step, op)) return false;
  }
  return true;
}

}  // namespace rudevi
