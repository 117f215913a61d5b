// The lens pair on the photo: the photo's start-up (loaded through Omnexa,
// cleaned by filter, saved back, kept as the clean face), the switch
// between the choice mode (the catalogue) and the adjustment mode (the
// pad), the adjustment pad with its repeat (Timer1), and the drags of the
// pair on ImagePrincipale. Its state is the lens pair's geometry
// (ModuleState::lensBox).
//
// Built so far: the start-up and the choice mode. Empty places, bound here
// as they come: FitLens and the pair's drawing, ShowAdjustMode,
// BModeModifClick and BRetourChoixClick, the ten pad buttons' clicks and
// presses with Timer1Timer, BResetClick, and ImagePrincipaleMouseDown,
// ImagePrincipaleMouseMove and ImagePrincipaleMouseUp (listeners on the
// photo, which the limits' previews share).
#pragma once

#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class FittingController {
 public:
  FittingController(MainForm& form, Module& module);
  FittingController(const FittingController&) = delete;
  FittingController& operator=(const FittingController&) = delete;

  // The creation's photo steps: ImageNez and the photo loaded through
  // Omnexa, the photo cleaned and saved back over the host's file when it
  // could be cleaned, the clean face kept in ImageTempVisage.
  void load_photo();
  // The catalogue shown, the adjustment pad and the memorisation buttons
  // hidden.
  void ShowChoiceMode();
  // ImagePrincipale at 592 x 496; the stretched lens pictures hidden at
  // 0,0, 500 x 500.
  void place_work_pictures();
  // The optional empty pair picture (Vide), and the pair's height
  // adjustment back to 0.
  void finish_start_up();

  // What the dialogs opened from the main form are given copies of: the
  // picture ImagePrincipale shows now (face, lens pair, limits overlay) and
  // the clean face (ImageTempVisage). Borrowed; null when there is none.
  HBITMAP composite_picture() const { return form_.image_principale.picture(); }
  HBITMAP clean_face() const { return form_.image_temp_visage.picture(); }

 private:
  MainForm& form_;
  Module& module_;
  LensBox& box_;
};

}  // namespace rudevi
