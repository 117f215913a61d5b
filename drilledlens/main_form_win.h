// The main form (FormeRudevi), layout only: the customer's photo in the
// upper-left 592 x 496 area, the lens catalogue below and to the right of
// it, the adjustment pad (hidden in the choice mode), the memorisation
// buttons, the limits panel, the search buttons and the quit button. Every
// control exists from the creation on, at its place and in its state; the
// controllers (main_screen_win.h) bind the behaviour to them.
//
// The members are named after the controls' component names and listed in
// screen order, which is the order of creation (later ones lie above
// earlier ones) and the order of Tab.
#pragma once

#include <array>

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/group_box.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/forms/win/panel.h"
#include "common/forms/win/speed_button.h"
#include "common/forms/win/timer.h"

namespace rudevi {

class MainForm : public forms::Form {
 public:
  // The window, centred on the screen, and every control; false when one of
  // them could not be made.
  bool create_controls();

  forms::Image image_fond;        // ImageFond: the common background, behind everything
  forms::Image image_principale;  // ImagePrincipale: the photo, 592 x 496
  forms::Image image_dialogue;    // ImageDialogue: shown in the adjustment mode

  // The catalogue.
  std::array<forms::SpeedButton, 8> speed_buttons;  // SpeedButton1 to SpeedButton8, tags 1 to 8
  forms::Button b_zuveva;                           // BZuveva: back to the brands
  forms::Button b_decal_droite;                     // BDecalDroite, below the visible area
  forms::Button b_decal_gauche;                     // BDecalGauche, below the visible area
  std::array<forms::Image, 4> thumbnails;           // Image1 to Image4
  forms::GroupBox gb_plus_moins;                    // GBPlusMoins, holding:
  forms::Label l_page;                              //   LPage
  forms::Button b_moins;                            //   BMoins
  forms::Button b_plus;                             //   BPlus

  // The adjustment pad.
  forms::Button b_mode_modif;  // BModeModif
  // By tag: 1 up, 2 left, 3 right, 4 down, 5 and 6 spacing, 7 and 8 height,
  // 9 and 10 zoom (index tag - 1): BDeplaceHaut, BDeplaceGauche,
  // BDeplaceDroite, BDeplaceBas, BEcartMoins, BEcartPlus, BHauteurMoins,
  // BHauteurPlus, BZoomMoins, BZoomPlus.
  std::array<forms::Button, 10> pad_buttons;
  forms::Button b_reset;         // BReset
  forms::Image image_ecart;      // ImageEcart
  forms::Image image_hauteur;    // ImageHauteur
  forms::Image image_zoom;       // ImageZoom
  forms::Button b_retour_choix;  // BRetourChoix
  forms::Timer timer1;           // Timer1: 100 ms, disabled
  forms::Label label_zuveva;     // LabelZuveva

  // The limits panel.
  forms::Panel p_lim;        // PLim, holding:
  forms::Button b_limites;   //   BLimites
  forms::Button b_afficher;  //   BAfficher

  // Memorisation, quitting, search.
  std::array<forms::Button, 4> photo_buttons;  // BPhoto1 to BPhoto4
  forms::Button b_visu;                        // BVisu
  forms::Button b_quitter;                     // BQuitter
  forms::Button b_select;                      // BSelect, right of the visible area
  forms::Button b_precision;                   // BPrecision, right of the visible area
  forms::Button button1;                       // Button1 ("V"): the diagnostics panel

  // Hidden work pictures.
  forms::Image image_temp_visage;            // ImageTempVisage: the clean face
  forms::Image image_verre_gauche;           // ImageVerreGauche
  forms::Image image_verre_droit;            // ImageVerreDroit
  forms::Image image_verre_gauche_stretche;  // ImageVerreGaucheStretche
  forms::Image image_verre_droit_stretche;   // ImageVerreDroitStretche
  forms::Image verresd;                      // Verresd
  forms::Image verresg;                      // Verresg
  forms::Image i_gauche_masque;              // IGaucheMasque
  forms::Image i_droite_masque;              // IDroiteMasque
  forms::Image image_masque;                 // ImageMasque
  forms::Image image_nez;                    // ImageNez
  forms::Image vide;                         // Vide

 private:
  bool create_photo_controls();
  bool create_catalogue_controls();
  bool create_adjustment_controls();
  bool create_lower_right_controls();
  bool create_work_images();
};

}  // namespace rudevi
