/*
 * Builds the scale dialog's controls and fills them. create_controls makes the form, then the
 * background, the photo, the side picture and the prompt label, and last the two-point picker over
 * the photo. It returns false at the first control that fails and leaves the rest unmade.
 * load_photo and set_language act on image1_ and label1_, so they follow create_controls.
 */
#include "dialogs/gradova/echelle_form_win.h"

#include "common/forms/win/common_background.h"
#include "common/picker/picker_pictures_win.h"
#include "common/win/message_box.h"
#include "dialogs/gradova/gradova_prompts.h"

namespace gradova {
namespace {

constexpr COLORREF kBackground = RGB(128, 128, 192);
constexpr char kPhotoPath[] = "..\\IMAGES\\photo.bmp";

}  // namespace

bool EchelleForm::create_controls() {
  forms::FormOptions form;
  form.name = "frmEchelle";
  form.caption = "Echelle";
  form.background = kBackground;
  // With no form, no control can be made; the caller skips the photo and the modal loop.
  if (!create(form)) return false;

  // The common background lies behind every other control.
  forms::ImageOptions background;
  background.bounds = {0, 0, 800, 600};
  background.name = "Image4";
  if (!image4_.create(*this, background)) return false;
  image4_.set_picture(forms::make_common_background());

  forms::ImageOptions photo;
  photo.bounds = picker::kPhotoArea;
  photo.name = "Image1";
  // The photo's bounds come from picker::kPhotoArea rather than numbers of its own.
  if (!image1_.create(*this, photo)) return false;

  forms::ImageOptions side;
  side.bounds = {600, 0, 176, 557};
  side.name = "Image2";
  if (!image2_.create(*this, side)) return false;
  // The side picture is built in code rather than read from a file.
  image2_.set_picture(picker::make_side_picture());

  forms::LabelOptions prompt;
  prompt.bounds = {16, 517, 521, 56};
  prompt.name = "Label1";
  prompt.caption = kDesignedPrompt;
  prompt.font = {"Tahoma", 19, true};
  prompt.colour = RGB(192, 192, 192);
  prompt.word_wrap = true;
  if (!label1_.create(*this, prompt)) return false;

  // The background covers the form: over it the pointer is off the photo.
  picker_ = std::make_unique<picker::PickerOnForm>(*this, image1_, std::vector<forms::Window*>{&image4_});
  // Escape closes without an answer, so answered() stays false and the entry empties the
  // clipboard.
  on_key_down = [this](const forms::KeyEvent& e) {
    if (e.key == VK_ESCAPE) close();
  };
  return true;
}

bool EchelleForm::load_photo() {
  if (!image1_.load_file(kPhotoPath)) {
    win::message_box(kNoPhoto);
    return false;
  }
  return true;
}

void EchelleForm::set_language(std::string_view language_name) {
  // An unknown language leaves the caption as it was; the label is repainted either way.
  if (auto prompt = prompt_for(language_name)) label1_.set_caption(*prompt);
  label1_.repaint();
}

}  // namespace gradova
