// The comparison dialog (frmcomparatif): the photo with the current
// variant's lenses drawn on it, the four thumbnails that pick a variant,
// the lens sizes in millimetres, and the adjustment page whose ten buttons
// move the frame and change its bridge, height and size (each repeats
// every 50 ms while held). Btn_Ok saves the drawn photo and closes.
//
// The session (comparison_session.h) decides what each action does; the
// form does the drawing it asks for and shows the texts.
#pragma once

#include <array>
#include <string>

#include "common/forms/win/button.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/forms/win/panel.h"
#include "common/win/handles.h"
#include "dialogs/versalis/comparison_bitmaps_win.h"
#include "dialogs/versalis/comparison_session.h"

namespace versalis {

class Tfrmcomparatif : public forms::Form {
 public:
  // The session outlives the form.
  explicit Tfrmcomparatif(ComparisonSession& session);
  ~Tfrmcomparatif() override;

  // Makes the window and its controls and loads Croix.cur; false when the
  // window could not be made.
  bool FormCreate();
  // The labels of the language, the pictures, the work bitmaps and the
  // initial variant, before the form is shown.
  void set_up();

  // The pages: Btn_Outils opens the adjustment page, BRetourChoix goes back.
  void Btn_OutilsClick();
  void BRetourChoixClick();

 private:
  // The layout, by area of the screen.
  bool create_photo_controls();       // Image5 behind everything, Photograph
  bool create_thumbnails();           // Image1 to Image4, Label_NomDuVerre
  bool create_values_panel();         // Panel1 with its labels and edits, Image6
  bool create_adjustment_page();      // ImageDialogue, the step buttons, the row icons, BRetourChoix, BReset
  bool create_choice_buttons();       // Btn_Ok, Btn_Outils
  bool create_off_screen_controls();  // Replace, Label_Message

  // Image1 to Image4: the variant's picture, unscaled from the top-left
  // corner.
  void show_thumbnail(int index);
  // Image1Click to Image4Click.
  void select_variant(int number);
  // AfficheVerre: the caption and the edits of the variant now current, its
  // lens pictures, and its drawing.
  void AfficheVerre();
  // One step of the adjustment button with this Tag (a click, or a tick
  // while it is held).
  void step(int tag);
  void Btn_OkClick();
  void ReplaceClick();
  // Releases the cross cursor once the dialog closes.
  void FormClose();

  void MergeCopy(const RedrawPlan& plan);
  void RestoreZones(const LensZones& zones);
  // Saves the photo as shown; without a photo, or when it cannot be
  // written, the file is removed rather than left from an earlier call, the
  // failure is reported and the dialog goes on.
  void save_photo(const std::string& path);
  void show_caption(const std::string& text);
  void show_edits(const EditsToUpdate& which);
  void show_page(bool adjustment);

  ComparisonSession& session_;
  ComparisonBitmaps bitmaps_;
  char decimal_separator_ = '.';
  win::Cursor croix_;  // screen cursor 20, from Croix.cur

  forms::Image image5_;
  forms::Image photograph_;
  std::array<forms::Image, 4> thumbnails_;  // Image1 to Image4
  forms::Label label_nom_du_verre_;
  forms::Panel panel1_;
  forms::Label label_largeur_;
  forms::Label label_hauteur_;
  forms::Label label_ecart_nez_;
  forms::Edit edit_largeur_;
  forms::Edit edit_hauteur_;
  forms::Edit edit_ecart_nez_;
  forms::Image image6_;
  forms::Image image_dialogue_;
  std::array<forms::Button, 10> step_buttons_;  // by Tag - 1: BDeplaceHaut to BZoomPlus
  forms::Image image_ecart_;
  forms::Image image_hauteur_;
  forms::Image image_zoom_;
  forms::Button b_retour_choix_;
  forms::Button b_reset_;
  forms::Button btn_ok_;
  forms::Button btn_outils_;
  forms::Button replace_;
  forms::Label label_message_;
};

}  // namespace versalis
