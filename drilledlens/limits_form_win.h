// The technical limits dialog (Limites), layout only: the photo IP in the
// upper-left 592 x 496 area with the three zones over it, the keypad and
// outside-program buttons on the right, the exit button, the decoration
// pictures, and the hidden pictures the previews are composed with. The
// behaviour is bound by the dialog (limits_dialog_win.h).
//
// Members are named after the component names, in screen order (the order
// of creation: later ones lie above earlier ones).
#pragma once

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/panel.h"
#include "common/forms/win/see_through.h"

namespace rudevi {

class LimitsForm : public forms::Form {
 public:
  // The window, centred on the screen with its 800 x 600 client area, and
  // every control at its place and in its starting state; false when one of
  // them could not be made.
  bool create_controls();

  forms::Image image5;  // Image5: decoration right of the photo
  forms::Image image1;  // Image1: decoration below the photo
  forms::Image ip;      // IP: the photo the limits are drawn on

  // Hidden pictures.
  forms::Image i_temp_limites;  // ITempLimites: the clean face, never drawn on
  forms::Image i_travail;       // ITravail: the work copy previews are composed on
  forms::Image copyfd1;         // Copyfd1: the photo square under the moving lens picture
  forms::Image verresd;         // Verresd: the first lens picture
  forms::Image verresg;         // Verresg: the second lens picture

  // Over the photo, showing it through.
  forms::SeeThrough zone_temp;     // ZoneTemp: the temporal lines
  forms::SeeThrough zone_hauteur;  // ZoneHauteur: the height lines
  forms::SeeThrough zone_diam;     // ZoneDiam: the lens marks, disabled at start

  forms::Panel panel1;           // Panel1, holding:
  forms::Button temp_nasal;      //   TempNasal: temporal and nasal widths
  forms::Button b_hauteur;       // BHauteur: height
  forms::Panel panel2;           // Panel2, holding:
  forms::Button technique;       //   Technique: diameter circles
  forms::Button diam_tech;       //   DiamTech: lens pictures from BORNADEX
  forms::Button btn_zephalon;    // Btn_Zephalon: made-to-measure from ZEPHALON, hidden at start
  forms::Button b_exit_limites;  // BExitLimites

 private:
  bool create_pictures();
  bool create_zones();
  bool create_buttons();
};

}  // namespace rudevi
