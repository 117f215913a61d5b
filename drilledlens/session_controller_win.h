// How the optician leaves the main form, and the diagnostics panel: the
// quit button with its confirmation (BQuitter), Escape (which leaves like
// every other way of closing, with "annule"), and the hidden button "V"
// (Button1) that shows the diagnostics panel.
#pragma once

#include "common/forms/event.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class SessionController {
 public:
  SessionController(MainForm& form, Module& module);
  SessionController(const SessionController&) = delete;
  SessionController& operator=(const SessionController&) = delete;

  // The quit button: the confirmation, then, when confirmed, "annule" on
  // the clipboard and the form closed.
  void BQuitterClick();
  // The diagnostics panel, shown without waiting.
  void Button1Click();

 private:
  MainForm& form_;
  Module& module_;
  forms::Connection escape_;
};

}  // namespace rudevi
