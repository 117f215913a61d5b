// The comparison form (Compare): the memorised simulations side by side
// (Image1 to Image4), one of them enlarged (ImageZoom), and the buttons that
// hand the chosen one over: to the tint program Quelmo (BTeinte, the form
// stays), to the host (BTechnique, BDeco, after a warning; the module is
// then left), back (BRetour), dovodor (BDovodor) and leaving the module
// through the quit confirmation (BAnnule, "menu").
//
// Made when the module is loaded (CompareForm: the glyphs read, the
// pictures and the comparison state kept for the whole call); each showing
// builds its window (CompareWindow, layout only) afresh from them, since a
// modal show ends with its window.
#pragma once

#include <array>

#include "common/forms/win/button.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/win/handles.h"
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/handover.h"
#include "drilledlens/module_win.h"

namespace rudevi {

// The glyphs of the form's buttons, read once per loading.
struct CompareGlyphs {
  win::Bitmap BRetour, BDovodor, BTechnique, BTeinte, BAnnule;
};

// The window of one showing: every control at its place, in screen order.
class CompareWindow : public forms::Form {
 public:
  // Takes copies of the glyphs; `pointer` is shown over the pictures.
  bool create_controls(const CompareGlyphs& glyphs, const forms::ScreenCursor& pointer);

  forms::Image image5;                 // Image5: the common background
  std::array<forms::Image, 4> images;  // Image1 to Image4: slots 1 to 4
  forms::Image image_zoom;             // ImageZoom: the selected slot enlarged
  forms::Button b_retour;              // BRetour
  forms::Button b_dovodor;             // BDovodor
  forms::Button b_technique;           // BTechnique
  forms::Button b_deco;                // BDeco
  forms::Button b_teinte;              // BTeinte
  forms::Button b_annule;              // BAnnule
};

class CompareForm : public ComparisonForm {
 public:
  explicit CompareForm(Module& module);

  // FormCreate: the glyphs read from the working folder's sibling IMAGES,
  // the three hand-over buttons disabled.
  void FormCreate();

  void set_slot_picture(int n, HBITMAP composite) override;
  // FormShow, then modally until it closes.
  void show() override;

 private:
  void bind(CompareWindow& window);
  // The controls' states from the comparison state.
  void apply_state(CompareWindow& window);
  void zoom_slot(CompareWindow& window, int n);

  void ImageClick(CompareWindow& window, int n);  // Image1Click to Image4Click
  void ImageZoomClick(CompareWindow& window);
  void BRetourClick(CompareWindow& window);
  void BDovodorClick(CompareWindow& window);
  void BAnnuleClick(CompareWindow& window);
  void BTeinteClick(CompareWindow& window);
  // BTechniqueClick and BDecoClick.
  void hand_over_to_host(CompareWindow& window, HandoverKind kind);

  SlotValuesTable slot_values() const;

  Module& module_;
  ComparisonState& state_;
  CompareGlyphs glyphs_;
  std::array<win::Bitmap, 4> pictures_;  // the slots' composite pictures
};

}  // namespace rudevi
