/*
 * Binds the main form's quit button, hidden diagnostics button and Escape key to the module; both
 * leaving paths end in form_.close().
 */
#include "drilledlens/session_controller_win.h"

#include "common/win/clipboard.h"
#include "drilledlens/module_texts.h"

namespace rudevi {

SessionController::SessionController(MainForm& form, Module& module) : form_(form), module_(module) {
  form_.b_quitter.on_click = [this] { BQuitterClick(); };
  form_.button1.on_click = [this] { Button1Click(); };
  // The form sees every key first, whichever control has the focus.
  escape_ = form_.on_key_preview.add([this](forms::KeyEvent& e) {
    if (e.key != VK_ESCAPE) return;
    e.handled = true;
    form_.close();
  });
}

void SessionController::BQuitterClick() {
  if (module_.confirm_quit() == 0) return;
  // answerLeft is set only when the write succeeded, so a failed write leaves the call's outer
  // guard to write the cancellation.
  if (clip::write_text(form_.handle(), kExitCancelled)) module_.state().exit.answerLeft = true;
  form_.close();
}

void SessionController::Button1Click() { module_.show_diagnostics(); }

}  // namespace rudevi
