/*
 * Wires MainForm's controls to the lens-fitting functions. The constructor binds the mode buttons,
 * the pad buttons, Timer1 and three photo mouse listeners to this controller's handlers. Each
 * handler works on the LensBox and FittingState kept in the module's state, through fit_lens,
 * apply_step and drag_press/move/release. It then has PlanPainter run the drawing plans from
 * plan::stretch_lenses and plan::redraw_photo. Mode switches set adjustMode and then go through
 * apply_pad_view, which takes every visibility from pad_view; only after that is on_mode_change
 * told.
 */
#include "drilledlens/fitting_controller_win.h"

#include <initializer_list>

#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"
#include "common/win/message_box.h"
#include "drilledlens/catalogue_names.h"
#include "drilledlens/lens_fitting.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/overlay_plan.h"

namespace rudevi {
namespace {

constexpr forms::Rect kPhotoArea{0, 0, 592, 496};
constexpr char kPhotoToLoad[] = "..\\IMAGES\\PHOTO.BMP";
constexpr char kPhotoToSave[] = "..\\images\\photo.bmp";
constexpr char kNosePicture[] = "..\\IMAGES\\nez.bmp";
constexpr char kEmptyPairPicture[] = "..\\IMAGES\\lunvide.bmp";
// LabelZuveva ends at the photo's right edge.
constexpr int kBrandLabelTop = 476;

PictureSize picture_size(HBITMAP picture) {
  const forms::Size size = forms::bitmap_size(picture);
  return {size.width, size.height};
}

}  // namespace

FittingController::FittingController(MainForm& form, Module& module)
    : form_(form), module_(module), box_(module.state().lensBox), fitting_(module.state().fitting), painter_(form) {
  form_.b_mode_modif.on_click = [this] { BModeModifClick(); };
  form_.b_retour_choix.on_click = [this] { BRetourChoixClick(); };
  form_.b_reset.on_click = [this] { BResetClick(); };
  for (std::size_t i = 0; i < form_.pad_buttons.size(); ++i) {
    // Tags start at 1, so pad_buttons[0] steps with tag 1.
    const int tag = static_cast<int>(i) + 1;
    forms::Button& button = form_.pad_buttons[i];
    button.on_click = [this, tag] { pad_click(tag); };
    // Any mouse button starts the repeat; only a left release over the
    // button adds its click.
    button.on_mouse_down = [this, tag] { StartRepeat(tag); };
    button.on_mouse_up = [this] { stop_repeat(); };
    button.on_capture_lost = [this] { stop_repeat(); };
  }
  form_.timer1.on_timer = [this] { Timer1Timer(); };
  // The listeners' Connections are kept in members for as long as the controller lives.
  photo_down_ =
      form_.image_principale.on_mouse_down.add([this](const forms::MouseEvent& e) { ImagePrincipaleMouseDown(e); });
  photo_move_ =
      form_.image_principale.on_mouse_move.add([this](const forms::MouseEvent& e) { ImagePrincipaleMouseMove(e); });
  photo_up_ = form_.image_principale.on_mouse_up.add([this](const forms::MouseEvent& e) { ImagePrincipaleMouseUp(e); });
}

void FittingController::load_photo() {
  const ModuleLibraries& libraries = module_.libraries();
  const omnexa::LoadFn load = libraries.find_load();
  // The nose picture is set whatever the load returned.
  form_.image_nez.set_picture(ModuleLibraries::load_bitmap_file(load, kNosePicture));
  win::Bitmap photo = ModuleLibraries::load_bitmap_file(load, kPhotoToLoad);
  // Only a cleaned photo replaces the host's file; a photo that could not be
  // read or cleaned leaves it as it was. Save is looked up either way, so a
  // missing one is reported at the start-up like the other entries.
  win::Bitmap cleaned = libraries.clean_image(photo.get());
  const bool is_clean = static_cast<bool>(cleaned);
  if (is_clean) photo = std::move(cleaned);
  libraries.save_bitmap_file(is_clean ? photo.get() : nullptr, kPhotoToSave);
  // ImageTempVisage gets a picture made by copy_picture from the photo, and ImagePrincipale takes
  // the photo itself. Drawing the pair on ImagePrincipale is therefore done on a different picture
  // from the clean face.
  form_.image_temp_visage.set_picture(forms::copy_picture(photo.get()));
  form_.image_principale.set_picture(std::move(photo));
}

void FittingController::apply_pad_view() {
  const PadView view = pad_view(fitting_, module_.state().call.chainShopMode);
  form_.b_mode_modif.set_visible(view.modif_visible);
  form_.b_reset.set_visible(view.reset_visible);
  // BRetourChoix shows and hides together with BReset.
  form_.b_retour_choix.set_visible(view.reset_visible);
  for (forms::Button& b : form_.pad_buttons) b.set_visible(view.pad_visible);
  for (forms::Window* picture : std::initializer_list<forms::Window*>{&form_.image_ecart, &form_.image_hauteur,
                                                                      &form_.image_zoom, &form_.image_dialogue}) {
    picture->set_visible(view.pad_visible);
  }
  // The photo buttons are matched with the visibility flags by index.
  for (std::size_t i = 0; i < form_.photo_buttons.size(); ++i) {
    form_.photo_buttons[i].set_visible(view.photo_buttons_visible[i]);
  }
}

void FittingController::ShowChoiceMode() {
  // The pad goes: nothing may repeat behind it.
  stop_repeat();
  // adjustMode must be set before apply_pad_view, because pad_view reads it from fitting_.
  fitting_.adjustMode = false;
  apply_pad_view();
  // on_mode_change may be empty, and then only the pad's side changes.
  if (on_mode_change) on_mode_change(false);
}

void FittingController::ShowAdjustMode() {
  fitting_.adjustMode = true;
  apply_pad_view();
  if (on_mode_change) on_mode_change(true);
}

void FittingController::place_work_pictures() {
  form_.image_principale.set_bounds(kPhotoArea);
  for (forms::Image* stretched : {&form_.image_verre_gauche_stretche, &form_.image_verre_droit_stretche}) {
    stretched->set_visible(false);
    stretched->set_bounds({0, 0, 500, 500});
  }
}

void FittingController::finish_start_up() {
  // An optional picture: the start-up goes on without it.
  form_.vide.load_file(kEmptyPairPicture);
  box_.heightAdjust = 0;
}

bool FittingController::FitLens(const std::string& stem, const std::string& brandName) {
  // Both pictures stay empty when the stem gives no paths or a file cannot be read; fit_lens then
  // decides from their sizes.
  win::Bitmap left, right;
  // A stem that could leave the lens folder opens nothing.
  if (const auto paths = lens_picture_paths(stem)) {
    left = forms::load_bmp_file(paths->left);
    right = forms::load_bmp_file(paths->right);
  }
  const FitRequest request{stem, brandName, picture_size(left.get()), picture_size(right.get())};
  ModuleState& state = module_.state();
  const FitOutcome outcome = fit_lens(box_, fitting_, state.call, state.technicalLimits, request);
  // On refusal the loaded pictures are dropped at return, and the form's lens pictures are not
  // replaced.
  if (outcome != FitOutcome::Fitted) {
    win::message_box(std::string(fit_refusal_message(outcome)));
    return false;
  }
  // The form is updated only after an accepted fit: pictures, brand label, diagnostics name,
  // stretch, full redraw, BModeModif enabled, then diagnostics.
  form_.image_verre_gauche.set_picture(std::move(left));
  form_.image_verre_droit.set_picture(std::move(right));
  show_brand_label(fit_label_caption(brandName, stem));
  module_.set_diagnostics_lens_name(lens_display_name(stem));
  StretchLenses();
  RedrawPhoto(true);
  form_.b_mode_modif.set_enabled(true);
  module_.fill_diagnostics();
  return true;
}

bool FittingController::refit_current_lens() {
  if (!fitting_.lensShown) return false;
  // Copies: the fit replaces both.
  const std::string stem = fitting_.currentStem;
  const std::string brand = fitting_.currentBrandName;
  return FitLens(stem, brand);
}

void FittingController::show_brand_label(const std::string& caption) {
  forms::Label& label = form_.label_zuveva;
  label.set_caption(caption);
  const forms::Size text = label.text_size();
  // The label is placed against the photo's right edge at its measured width. A caption 120 pixels
  // wide is placed at left 592 - 120 = 472, top 476, keeping its height.
  label.set_bounds({kPhotoArea.width - text.width, kBrandLabelTop, text.width, label.bounds().height});
  label.set_visible(true);
}

void FittingController::StretchLenses() { painter_.run(plan::stretch_lenses(box_, fitting_)); }

void FittingController::RedrawPhoto(bool full, int bandY) {
  // The redraw takes its face size from the clean face picture.
  const PictureSize face = picture_size(form_.image_temp_visage.picture());
  painter_.run(plan::redraw_photo(box_, fitting_, module_.state().technicalLimits, face, full, bandY));
}

void FittingController::BModeModifClick() {
  // BZuveva is disabled and BModeModif hidden before the switch to the pad.
  form_.b_zuveva.set_enabled(false);
  form_.b_mode_modif.set_visible(false);
  ShowAdjustMode();
}

void FittingController::BRetourChoixClick() {
  // The choice mode shows BModeModif again and gives BZuveva back.
  ShowChoiceMode();
}

void FittingController::BResetClick() {
  // reset_pair changes the box, so the pictures are stretched again before the full redraw.
  reset_pair(box_, fitting_, module_.state().technicalLimits);
  StretchLenses();
  RedrawPhoto(true);
}

void FittingController::pad_click(int tag) {
  // Pictures are stretched only when the step resized the pair, and redrawn only when it was
  // accepted.
  const StepResult step = apply_step(box_, tag);
  if (step.accepted) {
    if (step.resized) StretchLenses();
    RedrawPhoto(true);
  }
  // Whether diagnostics refresh depends on the tag alone, whether or not the step was accepted.
  if (step_refreshes_diagnostics(tag)) module_.fill_diagnostics();
}

void FittingController::StartRepeat(int tag) {
  // The press is recorded before Timer1 starts, so the first tick already has its tag.
  repeat_.press(tag);
  form_.timer1.set_enabled(true);
}

void FittingController::stop_repeat() {
  repeat_.stop();
  form_.timer1.set_enabled(false);
}

void FittingController::Timer1Timer() {
  // Timer1 fires while it is enabled, and repeat_.tick decides whether this firing steps. Unlike
  // pad_click, a repeated step does not refresh the diagnostics.
  if (!repeat_.tick()) return;
  // Accepted or not, the pair is stretched and drawn again.
  apply_step(box_, repeat_.repeat_tag());
  StretchLenses();
  RedrawPhoto(true);
}

HCURSOR FittingController::drag_cursor() const {
  const HCURSOR own = module_.cursors().dragPair;
  // Without a module drag cursor, the system's four-way size cursor is used.
  return own ? own : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEALL));
}

void FittingController::ImagePrincipaleMouseDown(const forms::MouseEvent& e) {
  // Nothing happens unless drag_press starts a drag. The brand label is hidden while the pair
  // moves.
  if (!drag_press(box_, fitting_, e.at.x, e.at.y)) return;
  StretchLenses();
  RedrawPhoto(true);
  form_.label_zuveva.set_visible(false);
  form_.set_screen_cursor(forms::ScreenCursor::of(drag_cursor()));
}

void FittingController::ImagePrincipaleMouseMove(const forms::MouseEvent& e) {
  // The photo's cursor is set only when it changes: the drag cursor over the pair, none elsewhere.
  const HCURSOR over = pointer_inside_pair(box_, e.at.x, e.at.y) ? drag_cursor() : nullptr;
  if (form_.image_principale.cursor() != over) form_.image_principale.set_cursor(over);
  const DragStep step = drag_move(box_, fitting_, e.at.x, e.at.y);
  // A drag step redraws only the band around step.bandY, not the whole face.
  if (step.redraw) RedrawPhoto(false, step.bandY);
}

void FittingController::ImagePrincipaleMouseUp(const forms::MouseEvent&) {
  // The brand label comes back only when the release ended a drag, but the screen cursor is always
  // handed back to the controls.
  if (drag_release(fitting_)) form_.label_zuveva.set_visible(true);
  form_.set_screen_cursor(forms::ScreenCursor::by_control());
}

}  // namespace rudevi
