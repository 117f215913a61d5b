/*
 * Builds the pupil marking window and runs its start-up. The form and its four controls are
 * created first, then the libraries are loaded and the photo is read through the omnexa library's
 * Load entry. Next the prompt is chosen from the clipboard text, and only then is the two-point
 * picker attached to Image1. A failure before the picker ends start() with false, after a message
 * when the photo or the language text is missing.
 */
#include "phototools/zuveva/marque_form_win.h"

#include "common/picker/picker_pictures_win.h"
#include "common/win/clipboard.h"
#include "common/win/library.h"
#include "common/win/message_box.h"
#include "common/win/omnexa_api.h"
#include "phototools/zuveva/marque_prompts.h"

namespace marque {
namespace {

constexpr COLORREF kBackground = RGB(128, 128, 191);
constexpr char kPhotoPath[] = "..\\IMAGES\\photo.bmp";

}  // namespace

bool MarqueForm::create_controls() {
  forms::FormOptions form;
  form.name = "Form1";
  form.caption = "marque";
  form.background = kBackground;
  form.main_form = true;
  if (!create(form)) return false;

  forms::ImageOptions photo;
  photo.bounds = picker::kPhotoArea;
  photo.name = "Image1";
  if (!image1_.create(*this, photo)) return false;

  // The band lies behind the prompt, so it comes first.
  forms::ImageOptions band;
  band.bounds = {0, 516, 606, 70};
  band.name = "Image3";
  if (!image3_.create(*this, band)) return false;
  image3_.set_picture(picker::make_prompt_band());

  forms::LabelOptions prompt;
  prompt.bounds = {20, 525, 521, 56};
  prompt.name = "Label1";
  prompt.font = {"Tahoma", 19, true};
  prompt.colour = RGB(192, 192, 192);
  prompt.word_wrap = true;
  if (!label1_.create(*this, prompt)) return false;

  forms::ImageOptions side;
  side.bounds = {614, 29, 176, 557};
  side.name = "Image2";
  if (!image2_.create(*this, side)) return false;
  image2_.set_picture(picker::make_side_picture());
  return true;
}

bool MarqueForm::start() {
  if (!create_controls()) return false;
  // The libraries are loaded once the controls exist and kept as members; load_photo needs omnexa_
  // and the lookup below needs filter_, so these lines must come first.
  tracol_ = win::load_library("Tracol.dll");
  omnexa_ = win::load_library(omnexa::kLibrary);
  filter_ = win::load_library("filter.dll");
  bimara_ = win::load_library("Bimara.dll");
  const bool photo = load_photo();
  // Only looked up, so that a filter without it is reported, even when the
  // photo is missing.
  win::find_entry(filter_.get(), "CleanImage");
  if (!photo) {
    win::message_box(kNoPhoto);
    return false;
  }
  if (!read_language()) return false;
  // The picker is made only once the photo is shown and the prompt is set.
  picker_ = std::make_unique<picker::PickerOnForm>(*this, image1_);
  return true;
}

bool MarqueForm::load_photo() {
  auto load = win::find_entry_as<omnexa::LoadFn>(omnexa_.get(), "Load");
  // GetFocus() gives the window handed to Load; a missing entry counts as a failed read.
  win::Bitmap photo(load ? load(GetFocus(), kPhotoPath) : nullptr);
  if (!photo) return false;
  image1_.set_picture(std::move(photo));
  return true;
}

bool MarqueForm::read_language() {
  // The clipboard is read through this window's handle; any text, an empty one included, gives a
  // prompt, and only no text at all ends the start-up.
  const auto text = clip::read_text(handle(), 255);
  if (!text) {
    win::message_box(kNoLanguage);
    return false;
  }
  label1_.set_caption(prompt_for(*text));
  label1_.repaint();
  return true;
}

}  // namespace marque
