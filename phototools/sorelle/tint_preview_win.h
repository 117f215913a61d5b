// The tint preview as the program keeps it between openings: created with
// the program (the tint form's creation), it reads the LensPlacementText
// from the clipboard and the pictures the form shows; each press on the
// tint button then shows the tint form modally over the main window. The
// slots, the placement and the colour dialog's colours live as long as
// the program.
#pragma once

#include <windows.h>

#include <functional>

#include "common/forms/win/colour_dialog.h"
#include "common/win/handles.h"
#include "phototools/sorelle/sorelle_state_win.h"
#include "phototools/sorelle/tint_state.h"

namespace sorelle {

class TintPreview {
 public:
  // At program start: the placement text (its language letter for the
  // painting windows; "Impossible de charger les centres optiques..." and
  // the defaults when there is none or it cannot be read), then the photo
  // and the button pictures; a picture that cannot be read is reported.
  void create();
  char language_letter() const { return language_letter_; }

  // The tint form, modal over `owner`, until it is closed. While it is
  // open the working picture is the black-and-white mask of the painted
  // eye; show_working() shows it again in the zoom window.
  void show_modal(HWND owner, ProgramState& program, const std::function<void()>& show_working);

 private:
  TintState state_;
  char language_letter_ = 0;
  forms::ColourDialog colour_dialog_;  // ColorDialog1: keeps its colours
  win::Bitmap photo_;                  // Image1's picture as the form loaded it
  win::Bitmap colour_button_picture_;  // BitBtn16's, from ..\IMAGES\color.bmp
  win::Bitmap hidden_button_picture_;  // the never shown button's, from ..\IMAGES\dovodor.bmp
};

}  // namespace sorelle
