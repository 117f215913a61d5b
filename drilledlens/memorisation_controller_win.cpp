/*
 * Memorises the current fitting into one of four photo slots and opens the comparison. The
 * constructor binds the slot and comparison buttons; a slot click runs memorise under the
 * hourglass, which checks there is something to memorise, writes the photo and mask files through
 * save_files, lets memorise_slot decide the outcome, then applies it to files, buttons and the
 * comparison form.
 */
#include "drilledlens/memorisation_controller_win.h"

#include "common/forms/win/picture_file.h"
#include "common/forms/win/wait_cursor.h"
#include "common/win/message_box.h"
#include "drilledlens/overlay_plan.h"

namespace rudevi {

MemorisationController::MemorisationController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting), painter_(form) {
  for (std::size_t i = 0; i < form_.photo_buttons.size(); ++i) {
    // Index i is slot i + 1; the handlers capture this, so the controller must stay at its
    // address, which the deleted copy helps keep.
    form_.photo_buttons[i].on_click = [this, i] { BPhotoClick(static_cast<int>(i) + 1); };
  }
  form_.b_visu.on_click = [this] { BVisuClick(); };
}

void MemorisationController::FormShow() {
  if (!module_.state().call.chainShopMode) return;
  const ButtonPlace one = photo_button_place(1, true);
  form_.photo_buttons[0].set_bounds({one.x, one.y, one.width, one.height});
  for (std::size_t i = 1; i < form_.photo_buttons.size(); ++i) form_.photo_buttons[i].set_visible(false);
  form_.b_visu.set_visible(false);
}

void MemorisationController::BPhotoClick(int n) {
  bool open_comparison = false;
  {
    // Back to the default cursor on every path, before the comparison opens.
    forms::WaitCursor wait(form_);
    open_comparison = memorise(n);
  }
  if (open_comparison) form_.b_visu.click();
}

MemoriseFailure MemorisationController::save_files(const SlotFiles& files) {
  const ModuleLibraries& libraries = module_.libraries();
  // A Save that is missing has been reported by the saving routine.
  auto failed_save = [&](MemoriseFailure not_written) {
    return libraries.has_save() ? not_written : MemoriseFailure::SaveMissing;
  };
  // The photo is written first; a failure at any later step returns after it is on disk.
  if (!libraries.save_bitmap_file(fitting_.composite_picture(), files.photo)) {
    return failed_save(MemoriseFailure::PhotoNotWritten);
  }
  const ModuleLibraries::FillPoly2bFn fill_poly = libraries.find_fill_poly2b();
  // A missing FillPoly2b is its own failure and never becomes SaveMissing, since Save has just
  // written the photo.
  if (!fill_poly) return MemoriseFailure::FillPoly2bMissing;
  const ModuleState& state = module_.state();
  if (!painter_.run(plan::build_mask(state.lensBox, state.fitting), fill_poly)) {
    return MemoriseFailure::MaskNotWritten;
  }
  if (!libraries.save_bitmap_file(form_.image_masque.picture(), files.mask)) {
    return failed_save(MemoriseFailure::MaskNotWritten);
  }
  return MemoriseFailure::None;
}

bool MemorisationController::memorise(int n) {
  ModuleState& state = module_.state();
  if (!can_memorise(state.fitting)) {
    win::message_box(kNothingToMemorise);
    return false;
  }
  const PhotoSlot record = make_slot_record(state.lensBox, state.fitting);
  const MemoriseFailure failure = save_files(slot_files(n));
  // The record is built before the save and passed with its result, so memorise_slot alone decides
  // what is kept, deleted, reported and hidden.
  const MemoriseOutcome outcome = memorise_slot(state.slots, n, record, failure, state.call.chainShopMode);
  // No photo or mask of an earlier simulation stays under the slot's names.
  for (const std::string& file : outcome.delete_files) {
    if (!file.empty()) DeleteFileA(file.c_str());
  }
  if (!outcome.report.empty()) win::message_box(outcome.report);
  if (outcome.memorised) {
    // A glyph file that cannot be read leaves the button without glyph.
    form_.photo_buttons[static_cast<std::size_t>(n - 1)].set_glyph(forms::load_bmp_file(kMemorisedGlyph));
    if (ComparisonForm* comparison = module_.comparison()) {
      comparison->set_slot_picture(n, fitting_.composite_picture());
    }
  }
  // BVisu's state is set on every path past the check, memorised or not.
  form_.b_visu.set_enabled(outcome.visu_enabled);
  for (std::size_t i = 0; i < form_.photo_buttons.size(); ++i) {
    if (outcome.hide_photo_buttons[i]) form_.photo_buttons[i].set_visible(false);
  }
  return outcome.click_visu;
}

void MemorisationController::BVisuClick() {
  ComparisonForm* comparison = module_.comparison();
  if (!comparison) return;
  comparison->show();
  // Zero keeps the module open after the comparison closes.
  if (module_.state().exit.leaveToHost == 0) return;
  // Leaving from the comparison: filter, Tracol, Omnexa, then the form.
  module_.free_libraries();
  form_.close();
}

}  // namespace rudevi
