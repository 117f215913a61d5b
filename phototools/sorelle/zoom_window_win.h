// The zoom window (Fen1): an MDI child of the main window with a small
// caption, holding Image1, which shows the working picture of the zoomed
// eye one to one. The brush disc follows the pointer over it, drawn
// inverted on the window's surface (never into the picture); a press keeps
// an undo copy, a drag paints discs into the working picture and the
// release paints one more, two pixels up and left of the pointer.
#pragma once

#include <memory>

#include "common/forms/win/mdi.h"
#include "common/forms/win/overlay.h"
#include "common/forms/win/paint_box.h"
#include "phototools/sorelle/brush.h"
#include "phototools/sorelle/sorelle_state_win.h"

namespace sorelle {

class ZoomWindow : public forms::MdiChild {
 public:
  explicit ZoomWindow(ProgramState& state) : state_(state) {}

  // Creates the window in the frame's client, placed by the system, and
  // shows it; Image1 at (0,0).
  bool create(forms::MdiFrame& frame);

  // Image1 takes the working picture's size and shows it again (after each
  // change of the working picture).
  void show_working();
  // The client area takes Image1's size, so the picture shows one to one.
  void fit_to_picture();
  // Painting with the mouse, off until the start-up has what it needs.
  void set_painting_enabled(bool enabled) { painting_.set_enabled(enabled); }
  bool painting_enabled() const { return painting_.enabled(); }
  // Repaints the picture and previews the brush disc centred there.
  void preview_disc(Point centre);
  // The pointer as the frame shows it, after it was hidden over the picture.
  void restore_pointer();

 private:
  void moved(Point at);
  void pressed();
  void released(Point at);
  void paint_disc(const Rect& box);
  void paint_picture(HDC dc) const;

  ProgramState& state_;
  forms::PaintBox image1_;
  std::unique_ptr<forms::MarkOverlay> marks_;  // the preview disc over Image1
  ZoomPainting painting_;
};

}  // namespace sorelle
