// The lens pair on the photo: the photo's start-up (loaded through Omnexa,
// cleaned by filter, saved back, kept as the clean face), the fit of a
// catalogue lens (FitLens) with the pair drawn over the face, the switch
// between the choice mode (the catalogue) and the adjustment mode (the
// pad: BModeModif, BRetourChoix), the adjustment pad with its repeat
// while held (Timer1), BReset, and the drag of the pair on ImagePrincipale
// (listeners on the photo, which the limits' previews may share). Its
// state is the lens pair's geometry (ModuleState::lensBox) and the
// fitting's flags (ModuleState::fitting).
#pragma once

#include <functional>
#include <string>

#include "common/forms/event.h"
#include "drilledlens/auto_repeat.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"
#include "drilledlens/plan_painter_win.h"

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
  // hidden; a repeat that runs stops.
  void ShowChoiceMode();
  // The pad shown (the memorisation buttons once a thumbnail was clicked),
  // the catalogue hidden.
  void ShowAdjustMode();
  // ImagePrincipale at 592 x 496; the stretched lens pictures hidden at
  // 0,0, 500 x 500.
  void place_work_pictures();
  // The optional empty pair picture (Vide), and the pair's height
  // adjustment back to 0.
  void finish_start_up();

  // The catalogue's side of the two modes (its controls), told after the
  // pad's side: true for the adjustment mode.
  std::function<void(bool adjust)> on_mode_change;

  // Fits the lens of that stem, named after `brandName`: its two pictures
  // loaded from the lens folder, the pair sized and drawn on the face.
  // A refused fit shows why and keeps everything as it was; false then.
  bool FitLens(const std::string& stem, const std::string& brandName);
  // The fitted lens fitted again (after the limits dialog); false when
  // none is fitted or the fit is refused.
  bool refit_current_lens();

  // Both lens pictures stretched to the pair's box.
  void StretchLenses();
  // The composite on ImagePrincipale: the whole face, or in a drag step the
  // band around `bandY`, the limits overlay when on, the pair.
  void RedrawPhoto(bool full, int bandY = 0);

  // What the dialogs opened from the main form are given copies of: the
  // picture ImagePrincipale shows now (face, lens pair, limits overlay) and
  // the clean face (ImageTempVisage). Borrowed; null when there is none.
  HBITMAP composite_picture() const { return form_.image_principale.picture(); }
  HBITMAP clean_face() const { return form_.image_temp_visage.picture(); }

  // The handlers, bound to their controls in the constructor.
  void BModeModifClick();
  void BRetourChoixClick();
  void BResetClick();
  // A click on the pad button with that tag (1 to 10): one step.
  void pad_click(int tag);
  // StartRepeat: a press on a pad button; Timer1 then steps every 100 ms
  // until the release or the loss of the mouse.
  void StartRepeat(int tag);
  void stop_repeat();
  void Timer1Timer();
  void ImagePrincipaleMouseDown(const forms::MouseEvent& e);
  void ImagePrincipaleMouseMove(const forms::MouseEvent& e);
  void ImagePrincipaleMouseUp(const forms::MouseEvent& e);

 private:
  void apply_pad_view();
  void show_brand_label(const std::string& caption);
  HCURSOR drag_cursor() const;

  MainForm& form_;
  Module& module_;
  LensBox& box_;
  FittingState& fitting_;
  PlanPainter painter_;
  SteadyRepeatClock clock_;
  AutoRepeat repeat_{clock_};
  forms::Connection photo_down_;
  forms::Connection photo_move_;
  forms::Connection photo_up_;
};

}  // namespace rudevi
