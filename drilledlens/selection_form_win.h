// The selection form (Selection): the search's criteria set on the
// customer's photo. The eyebrow code is placed on the photo (IP) with one
// click for the three guides and three for the eyebrow; the sex words are
// check boxes below the visible area, reached with Tab; OK (BOkLimites)
// runs the search and closes; cancel (BExitLimites, also Escape) asks the
// quit confirmation and restores the criteria.
//
// The pointer is hidden over the photo while a placement runs (the guides
// and ticks stand for it) and shown again as soon as it leaves the photo,
// when the placement ends and when the form closes.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "common/forms/win/button.h"
#include "common/forms/win/check_box.h"
#include "common/forms/win/form.h"
#include "common/forms/win/group_box.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/forms/win/overlay.h"
#include "common/forms/win/speed_button.h"
#include "drilledlens/eyebrow_placement.h"
#include "drilledlens/module_win.h"
#include "drilledlens/selection_session.h"

namespace rudevi {

class SelectionForm : public forms::Form {
 public:
  // The photo with the lenses and the clean face, borrowed: the form takes
  // copies of them.
  SelectionForm(Module& module, HBITMAP composite, HBITMAP clean_face);
  ~SelectionForm() override;

  // FormCreate: the window and its controls, the table opened (a table
  // that cannot be used is reported here), the criteria saved.
  bool create_controls();

  // The controls, in screen order.
  forms::Image image1;  // Image1, Image2: the background right of and below the photo
  forms::Image image2;
  forms::Image ip;  // IP: the photo
  forms::Label label2;
  forms::Label label1;  // the code
  forms::Button b_sourcils;
  forms::Button b_visage;  // hidden; nothing shows it
  forms::Button b_exit_limites;
  forms::Button b_ok_limites;
  forms::GroupBox gb_sexe;  // below the visible area
  forms::CheckBox cb_femme;
  forms::CheckBox cb_homme;
  forms::CheckBox cb_mixte;
  forms::GroupBox gb_forme_visage;                 // hidden
  std::array<forms::SpeedButton, 4> face_buttons;  // SBRond, SBCarre, SBOvale, SBTriangulaire
  forms::Button b_ok_visage;
  forms::Button b_annluer_visage;
  forms::GroupBox gb_forme_sourcils;  // hidden and never shown
  forms::Button bit_btn2;
  forms::Button b_annuler_sourcils;
  forms::Button b_ok_sourcils;
  forms::Button b_precision;      // hidden
  forms::Label l_precision;       // hidden
  forms::Image i_temp_selection;  // the clean face
  forms::Image i_travail;         // the work copy on which the moving guides are drawn

 private:
  bool create_photo_controls();
  bool create_criteria_controls();
  bool create_hidden_boxes();
  void bind_handlers();
  void apply_language();
  void show_criteria();

  void BSourcilsClick();
  void BitBtn2Click();
  void IPMouseDown(const forms::MouseEvent& e);
  void IPMouseMove(const forms::MouseEvent& e);
  void IPMouseUp(const forms::MouseEvent& e);
  void sex_box_clicked(SexWord word);  // cbFemmeClick, cbHommeClick, cbMixteClick
  void BOkLimitesClick();
  void BExitLimitesClick();
  void face_shape_clicked(int shape);  // SBRondClick to SBTriangulaireClick
  void BOkVisageClick();
  void BAnnluerVisageClick();
  void BOkSourcilsClick();
  void BAnnulerSourcilsClick();
  void BPrecisionMouseDown(const forms::MouseEvent& e);

  // The pointer to the middle of the photo, in screen pixels of wherever the
  // form lies.
  void pointer_to_photo_middle();
  void set_pointer_hidden(bool hidden);
  void set_label1(int value);

  Module& module_;
  SearchState& search_;
  PlacementState& placement_;
  win::Bitmap composite_;
  win::Bitmap clean_face_;
  SelectionSession session_;
  std::unique_ptr<forms::MarkOverlay> ticks_;  // the ticks that follow the pointer
  bool pointer_hidden_ = false;
  bool ended_ = false;  // by OK or a confirmed cancel
};

}  // namespace rudevi
