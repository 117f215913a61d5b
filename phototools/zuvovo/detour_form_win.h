// The contour tracing window (Form1): the cleaned photo (Image1), the paint
// box above it that takes the mouse and shows the photo with the pointer
// marks over it (PaintBox1, buffered), and the restart, validate and cancel
// buttons (BitBtn2, BitBtn3, BitBtn1). Validate writes points.dat and leaves "ok", cancel
// leaves "annule"; either closes the window, which ends the program.
#pragma once

#include <memory>

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/overlay.h"
#include "common/forms/win/paint_box.h"
#include "common/win/handles.h"
#include "phototools/zuvovo/outline.h"

namespace detour {

class DetourForm : public forms::Form {
 public:
  // Creates the window and runs the start-up; false when the program must
  // end at once without an answer (the photo cannot be read).
  bool start();

 private:
  bool create_controls();
  bool load_clean_photo();
  void pointer_moved(Point p);
  void pressed(Point p);
  void released();
  void restart();
  void validate();
  void cancel();
  // The pointer marks at p: a circle, its centre, and the rubber band from
  // the last traced point.
  void draw_marks(HDC dc, Point p) const;
  void redraw_photo_for_drag();
  void finish(const char* answer);

  // Declared first so that they go last: the bitmaps they made are deleted
  // before them.
  win::Library tracol_;
  win::Library omnexa_;
  win::Library filter_;

  forms::Image image1_;
  forms::PaintBox paint_box1_;
  forms::Button bit_btn2_;
  forms::Button bit_btn3_;
  forms::Button bit_btn1_;
  std::unique_ptr<forms::MarkOverlay> marks_;  // over PaintBox1
  win::Bitmap clean_copy_;                     // the cleaned photo, for redrawing during drags
  Outline outline_;
};

}  // namespace detour
