/*
 * Executes the render steps on GDI bitmaps. run() takes the eye mask's size, asks render_steps for
 * the list and dispatches each step. picture_of maps each Surface to the bitmap behind it and
 * makes the mirrored eye on demand. Between renders the renderer keeps two things: the mask box
 * from the last Measure, which later Tint steps reuse when the mask is not rebuilt, and the cached
 * mirrored eye.
 */
#include "phototools/sorelle/tint_renderer_win.h"

#include "common/forms/win/canvas.h"
#include "common/win/bitmap_dib.h"

namespace sorelle {
namespace {

// Any value the switch does not return for, SrcCopy included, gives SRCCOPY.
DWORD raster_op(RasterOp op) {
  switch (op) {
    case RasterOp::NotSrcCopy:
      return NOTSRCCOPY;
    case RasterOp::MergePaint:
      return MERGEPAINT;
    case RasterOp::SrcPaint:
      return SRCPAINT;
    case RasterOp::SrcAnd:
      return SRCAND;
    case RasterOp::SrcCopy:
      break;
  }
  return SRCCOPY;
}

// Source onto target with the raster operation; stretched when the sizes
// differ, in the memory DC's default stretch mode (black on white: when the
// eye shrinks into its square, a painted pixel wins over the white ones).
void copy(HBITMAP target, const Rect& to, HBITMAP source, const Rect& from, DWORD rop) {
  forms::BitmapCanvas target_dc(target);
  forms::BitmapCanvas source_dc(source);
  // If a picture is missing or cannot be put into a DC, the step does nothing and the target stays
  // as it was.
  if (!target_dc || !source_dc) return;
  if (to.width == from.width && to.height == from.height) {
    BitBlt(target_dc.dc(), to.left, to.top, to.width, to.height, source_dc.dc(), from.left, from.top, rop);
  } else {
    StretchBlt(target_dc.dc(), to.left, to.top, to.width, to.height, source_dc.dc(), from.left, from.top, from.width,
               from.height, rop);
  }
}

void fill_black(HBITMAP target, const Rect& r) {
  forms::BitmapCanvas dc(target);
  if (!dc) return;
  win::SelectGuard pen(dc.dc(), GetStockObject(BLACK_PEN));
  win::SelectGuard brush(dc.dc(), GetStockObject(BLACK_BRUSH));
  // The black pen makes the border black as well, so the whole rectangle ends up black.
  Rectangle(dc.dc(), r.left, r.top, r.right(), r.bottom());
}

}  // namespace

void TintRenderer::run(const RenderRequest& request, const Placement& placement, const RenderSurfaces& surfaces,
                       const Libraries& libraries) {
  // Taking the size from the bitmap lets the eye mask stretch into its square from whatever size
  // the working picture has.
  const forms::Size eye = forms::bitmap_size(surfaces.eye_mask);
  for (const RenderStep& step : render_steps(placement, {eye.width, eye.height}, request.rebuild_mask)) {
    run_step(step, request, surfaces, libraries);
  }
}

HBITMAP TintRenderer::picture_of(Surface s, const RenderSurfaces& surfaces) {
  switch (s) {
    case Surface::Photo:
      return surfaces.photo;
    case Surface::EyeMask:
      return surfaces.eye_mask;
    case Surface::MirroredEye:
      return mirrored_eye(surfaces.eye_mask);
    case Surface::LensMask:
      return surfaces.lens_mask ? surfaces.lens_mask->picture() : nullptr;
    case Surface::Tinted:
      return surfaces.tinted ? surfaces.tinted->picture() : nullptr;
    case Surface::View:
      return surfaces.view ? surfaces.view->picture() : nullptr;
  }
  return nullptr;
}

HBITMAP TintRenderer::mirrored_eye(HBITMAP eye_mask) {
  // The cache is keyed by handle. A failed read leaves mirrored_ empty, so the next call reads
  // again.
  if (mirrored_ && mirrored_from_ == eye_mask) return mirrored_.get();
  mirrored_.reset();
  mirrored_from_ = eye_mask;
  // Through a picture of its own: the mask itself is never written.
  if (auto pixels = win::read_packed_dib(eye_mask)) mirrored_ = win::make_bitmap(mirrored_left_right(*pixels));
  return mirrored_.get();
}

void TintRenderer::run_step(const RenderStep& step, const RenderRequest& request, const RenderSurfaces& surfaces,
                            const Libraries& libraries) {
  using Kind = RenderStep::Kind;
  switch (step.kind) {
    case Kind::Copy:
      copy(picture_of(step.target, surfaces), step.target_rect, picture_of(step.source, surfaces), step.source_rect,
           raster_op(step.rop));
      return;
    case Kind::FillBlack:
      fill_black(picture_of(step.target, surfaces), step.target_rect);
      return;
    case Kind::Mirror:
      mirrored_eye(picture_of(step.source, surfaces));
      return;
    case Kind::Measure: {
      const HBITMAP mask = picture_of(step.target, surfaces);
      const AnalyseImageFn analyse = libraries.analyse_image();
      // When analyseImage or the mask is missing, box_ keeps the previous measure and the next
      // Tint steps use that box.
      if (!analyse || !mask) return;
      MaskBox box;
      // analyseImage writes over the start values. A mask with no white pixels leaves them as they
      // are, and tint_rows then covers the whole view.
      analyse(mask, &box.xmin, &box.ymin, &box.xmax, &box.ymax);
      box_ = box;
      return;
    }
    case Kind::Tint: {
      const HBITMAP photo = picture_of(step.source, surfaces);
      const TeinteVerreFn tint = libraries.teinte_verre();
      if (!tint || !photo || !surfaces.tinted) return;
      const TintRows rows = tint_rows(box_);
      win::Bitmap tinted(
          tint(photo, rows.row_top, rows.row_bottom, request.colour, static_cast<short>(request.density)));
      // A null result keeps Image4's previous tinted picture, and the combine steps reuse it.
      if (tinted) surfaces.tinted->set_picture(std::move(tinted));
      return;
    }
    case Kind::Show:
      if (surfaces.view) surfaces.view->repaint();
      return;
  }
}

}  // namespace sorelle
