// The main form (FormeRudevi): the customer's photo in the upper-left
// 592 x 496 area, the lens catalogue below and to the right of it, the
// adjustment pad (hidden in the choice mode), the memorisation buttons and
// the quit button. Every control exists from the creation on, at its place
// and in its state; the catalogue, fitting, memorisation and search
// handlers are set on them as those features join.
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
#include "drilledlens/module_win.h"

namespace rudevi {

class MainForm : public forms::Form {
 public:
  explicit MainForm(Module& module) : module_(module) {}

  // The creation: window and controls, cursors, libraries, catalogue and
  // brand names, the photo loaded, cleaned and saved back. False when the
  // window itself could not be made.
  bool create_form();
  // The three captions that depend on the call's language.
  void apply_language();
  // Shows the form modally until it closes.
  void run();

  // Brand captions on the eight speed buttons.
  void show_brand_captions();
  // Catalogue shown, adjustment pad hidden.
  void show_choice_mode();
  // The diagnostics panel's fields from the module's values.
  void fill_diagnostics();

 private:
  bool create_controls();
  bool create_catalogue_controls();
  bool create_adjustment_controls();
  bool create_lower_right_controls();
  bool create_work_images();
  void load_photo();
  void prepare_show();
  void quit_clicked();
  void key_pressed(const forms::KeyEvent& e);
  void move_focus(bool backwards);
  static BOOL CALLBACK preview_keys_of(HWND child, LPARAM self);

  Module& module_;

  forms::Image background_;
  forms::Image image_principale_;
  forms::Image image_temp_visage_;
  forms::Image image_dialogue_;
  std::array<forms::SpeedButton, 8> speed_buttons_;  // SpeedButton1 to SpeedButton8, tags 1 to 8
  forms::Button b_zuveva_;
  forms::Button b_decal_droite_;
  forms::Button b_decal_gauche_;
  std::array<forms::Image, 4> thumbnails_;  // Image1 to Image4
  forms::GroupBox gb_plus_moins_;
  forms::Label l_page_;
  forms::Button b_moins_;
  forms::Button b_plus_;
  forms::Button b_mode_modif_;
  // The adjustment pad, by tag: 1 up, 2 left, 3 right, 4 down, 5 and 6
  // spacing, 7 and 8 height, 9 and 10 zoom (index tag - 1).
  std::array<forms::Button, 10> pad_buttons_;
  forms::Button b_reset_;
  forms::Image image_ecart_;
  forms::Image image_hauteur_;
  forms::Image image_zoom_;
  forms::Button b_retour_choix_;
  forms::Timer timer1_;
  forms::Label label_zuveva_;
  forms::Panel p_lim_;
  forms::Button b_limites_;
  forms::Button b_afficher_;
  std::array<forms::Button, 4> photo_buttons_;  // BPhoto1 to BPhoto4
  forms::Button b_visu_;
  forms::Button b_quitter_;
  forms::Button b_select_;
  forms::Button b_precision_;
  forms::Button button1_;  // "V": shows the diagnostics panel
  // Hidden work pictures.
  forms::Image image_verre_gauche_;
  forms::Image image_verre_droit_;
  forms::Image image_verre_gauche_stretche_;
  forms::Image image_verre_droit_stretche_;
  forms::Image verresd_;
  forms::Image verresg_;
  forms::Image i_gauche_masque_;
  forms::Image i_droite_masque_;
  forms::Image image_masque_;
  forms::Image image_nez_;
  forms::Image vide_;
};

}  // namespace rudevi
