/*
 * Loads what the tint preview keeps for the whole program: the lens placement parsed from
 * clipboard text, and three pictures read from files. It then builds a fresh TintForm for each
 * showing, over the state, colour dialog and photo it keeps. create() fills what show_modal()
 * later lends to the form as borrowed handles.
 */
#include "phototools/sorelle/tint_preview_win.h"

#include <stdexcept>
#include <string>

#include "common/forms/win/error_box.h"
#include "common/forms/win/picture_file.h"
#include "common/win/clipboard.h"
#include "common/win/message_box.h"
#include "phototools/sorelle/lens_placement.h"
#include "phototools/sorelle/sorelle_texts.h"
#include "phototools/sorelle/tint_form_win.h"

namespace sorelle {
namespace {

// A picture the form reads itself; the platform's error box when it
// cannot, and no picture.
win::Bitmap read_picture(const char* path) {
  // A null bitmap is returned as it is after the error box, so the caller gets no picture rather
  // than an exception.
  win::Bitmap picture = forms::load_bmp_file(path);
  if (!picture) {
    const std::runtime_error error(std::string(kCannotOpenFile) + path);
    forms::show_error(&error);
  }
  return picture;
}

}  // namespace

void TintPreview::create() {
  // The clipboard's block stays the clipboard's; at most 255 characters.
  const auto text = clip::read_text(nullptr, kMaxPlacementText);
  const auto placement = text ? parse_lens_placement(*text) : std::nullopt;
  if (placement) {
    state_ = TintState(placement->placement);
    language_letter_ = placement->language_letter;
  } else {
    // The state and the zero language letter keep their defaults here.
    win::message_box(kNoPlacement);
  }
  photo_ = read_picture(kPhotoPath);
  colour_button_picture_ = read_picture(kColourButtonPicture);
  hidden_button_picture_ = read_picture(kHiddenButtonPicture);
}

void TintPreview::show_modal(HWND owner, ProgramState& program, const std::function<void()>& show_working) {
  TintFormContext context{state_, colour_dialog_, program, photo_.get(), colour_button_picture_.get(), show_working};
  TintForm form(std::move(context));
  form.run(owner);
}

}  // namespace sorelle
