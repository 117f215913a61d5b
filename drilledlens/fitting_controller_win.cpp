#include "drilledlens/fitting_controller_win.h"

#include <initializer_list>

#include "drilledlens/module_pictures_win.h"

namespace rudevi {
namespace {

constexpr forms::Rect kPhotoArea{0, 0, 592, 496};
constexpr char kPhotoToLoad[] = "..\\IMAGES\\PHOTO.BMP";
constexpr char kPhotoToSave[] = "..\\images\\photo.bmp";
constexpr char kNosePicture[] = "..\\IMAGES\\nez.bmp";
constexpr char kEmptyPairPicture[] = "..\\IMAGES\\lunvide.bmp";

}  // namespace

FittingController::FittingController(MainForm& form, Module& module)
    : form_(form), module_(module), box_(module.state().lensBox) {}

void FittingController::load_photo() {
  const ModuleLibraries& libraries = module_.libraries();
  const omnexa::LoadFn load = libraries.find_load();
  form_.image_nez.set_picture(ModuleLibraries::load_bitmap_file(load, kNosePicture));
  win::Bitmap photo = ModuleLibraries::load_bitmap_file(load, kPhotoToLoad);
  // Only a cleaned photo replaces the host's file; a photo that could not be
  // read or cleaned leaves it as it was. Save is looked up either way, so a
  // missing one is reported at the start-up like the other entries.
  win::Bitmap cleaned = libraries.clean_image(photo.get());
  const bool is_clean = static_cast<bool>(cleaned);
  if (is_clean) photo = std::move(cleaned);
  libraries.save_bitmap_file(is_clean ? photo.get() : nullptr, kPhotoToSave);
  form_.image_temp_visage.set_picture(copy_picture(photo.get()));
  form_.image_principale.set_picture(std::move(photo));
}

void FittingController::ShowChoiceMode() {
  for (forms::Window* hidden :
       std::initializer_list<forms::Window*>{&form_.b_reset, &form_.b_retour_choix, &form_.image_ecart,
                                             &form_.image_hauteur, &form_.image_zoom, &form_.image_dialogue}) {
    hidden->set_visible(false);
  }
  for (forms::Button& b : form_.photo_buttons) b.set_visible(false);
  for (forms::Button& b : form_.pad_buttons) b.set_visible(false);
  for (forms::SpeedButton& b : form_.speed_buttons) b.set_enabled(true);
  for (forms::Image& thumbnail : form_.thumbnails) thumbnail.set_visible(true);
  form_.gb_plus_moins.set_visible(true);
  form_.l_page.set_visible(true);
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

}  // namespace rudevi
