/*
 * Ties the layout to its controllers and runs the screen: create() makes the controls, then loads
 * resources, catalogue and photo in a fixed order under the hourglass; run() applies the showing
 * steps before the modal loop.
 */
#include "drilledlens/main_screen_win.h"

#include "common/forms/win/wait_cursor.h"

namespace rudevi {

// Members are built in declaration order, so fitting_ exists before each controller that takes it.
MainScreen::MainScreen(Module& module)
    : module_(module),
      session_(form_, module),
      fitting_(form_, module),
      catalogue_(form_, module, fitting_),
      memorisation_(form_, module, fitting_),
      search_(form_, module, fitting_, [this](int shape) { catalogue_.ShowLensPage(shape); }),
      limits_(form_, module, fitting_) {}

bool MainScreen::create() {
  forms::WaitCursor wait(form_);
  if (!form_.create_controls()) return false;
  module_.load_resources();
  catalogue_.open_catalogue();
  fitting_.load_photo();
  fitting_.ShowChoiceMode();
  fitting_.place_work_pictures();
  catalogue_.ShowBrandCaptions();
  fitting_.finish_start_up();
  return true;
}

void MainScreen::apply_language() {
  search_.apply_language();
  limits_.apply_language();
}

void MainScreen::begin_showing() {
  memorisation_.FormShow();
  limits_.FormShow();
}

void MainScreen::run() {
  begin_showing();
  form_.show_modal();
}

}  // namespace rudevi
