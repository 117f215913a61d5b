// Runs the steps of a render of the tint preview on the form's pictures:
// the lens mask built from the black-and-white eye (stretched inverted into
// the right-eye square, and mirrored into the left-eye one), measured with
// analyseImage, the photo tinted over the lens rows with teinteVerre, and
// the three pictures combined so that the lenses show tinted on the plain
// photo.
#pragma once

#include <windows.h>

#include "common/forms/win/image.h"
#include "phototools/sorelle/sorelle_libraries_win.h"
#include "phototools/sorelle/tint_render.h"
#include "phototools/sorelle/tint_state.h"

namespace sorelle {

// The pictures a render works on. The photo and the eye mask are borrowed
// and never written; the three images own theirs.
struct RenderSurfaces {
  HBITMAP photo = nullptr;            // the face photo as loaded
  HBITMAP eye_mask = nullptr;         // the working picture: the eye in black and white
  forms::Image* view = nullptr;       // Image1
  forms::Image* lens_mask = nullptr;  // Image5
  forms::Image* tinted = nullptr;     // Image4
};

class TintRenderer {
 public:
  // One render with the request's colour and density at the placement; the
  // view shows it. Entries that are missing are reported and what they
  // would have made stays as it was.
  void run(const RenderRequest& request, const Placement& placement, const RenderSurfaces& surfaces,
           const Libraries& libraries);
  const MaskBox& lens_box() const { return box_; }

 private:
  HBITMAP picture_of(Surface s, const RenderSurfaces& surfaces);
  void run_step(const RenderStep& step, const RenderRequest& request, const RenderSurfaces& surfaces,
                const Libraries& libraries);
  // The eye mask mirrored, made once: the mask does not change while the
  // form is open.
  HBITMAP mirrored_eye(HBITMAP eye_mask);

  MaskBox box_;
  win::Bitmap mirrored_;
  HBITMAP mirrored_from_ = nullptr;
};

}  // namespace sorelle
