// The technical limits dialog (TLimites): made, shown modally and deleted for
// each opening from the main form. Its handlers hand each event to the
// placement machine (limits_placement.h) and the preview planner
// (limits_preview.h), then carry out what they return: drawing on the
// dialog's pictures, zones enabled or disabled, the pointer moved. The two
// outside programs run through limits_programs_win.h.
//
// The record and the placement state are the module's (technicalLimits,
// limitsPlacement): they outlive the dialog within the loading.
#pragma once

#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/limits_form_win.h"
#include "drilledlens/limits_keypad.h"
#include "drilledlens/limits_pictures_win.h"
#include "drilledlens/limits_placement.h"

namespace rudevi {

class LimitsDialogWin final : public LimitsDialog {
 public:
  explicit LimitsDialogWin(Module& module);
  LimitsDialogWin(const LimitsDialogWin&) = delete;
  LimitsDialogWin& operator=(const LimitsDialogWin&) = delete;

  void run(HBITMAP composite, HBITMAP clean_face, win::Bitmap& verresd, win::Bitmap& verresg) override;

 private:
  void bind_handlers();

  // The dialog's life.
  void FormCreate();
  void FormShow();
  void BExitLimitesClick();
  // Keypad buttons.
  void TempNasalClick();
  void BHauteurClick();
  void TechniqueClick();
  // Outside programs.
  void DiamTechClick();
  void Btn_ZephalonClick();
  // The pointer over the photo and the zones.
  void IPMouseMove(const forms::MouseEvent& e);
  void IPMouseUp(const forms::MouseEvent& e);
  void ZoneTempMouseDown();
  void ZoneHauteurMouseDown();
  void ZoneDiamMouseDown();
  void ZoneTempMouseMove(const forms::MouseEvent& e);
  void ZoneHauteurMouseMove(const forms::MouseEvent& e);
  void ZoneDiamMouseMove();

  LimitsMachine machine();
  void apply(const LimitsEffects& effects);
  // The keypad run with its title and preset; the value typed.
  float keypad(LimitsKeypad which);
  // Both lens pictures from the files BORNADEX leaves, or neither: a file
  // that cannot be read is reported and both pictures stay as they were.
  bool load_lens_pictures();
  // The pointer on the photo for a position on a zone.
  Point on_photo(const forms::SeeThrough& zone, const forms::MouseEvent& e) const;
  // Closes the dialog without the ordering of the pairs that leaving does.
  void close_without_leaving();

  Module& module_;
  LimitsForm form_;
  LimitsPictures pictures_{form_};
  bool run_once_ = false;
  bool run_made_to_measure_when_shown_ = false;
  bool leave_on_close_ = true;
};

}  // namespace rudevi
