// Sorelle's main window (Form1): an MDI frame whose client holds the zoom
// window, with the brush controls (Panel1: the size and its two buttons,
// undo, reset), the status bar, and Panel2 with the tint preview and exit
// buttons. Its one-shot Timer1 runs the start-up half a second after the
// window is on screen; closing it ends the program.
#pragma once

#include <memory>

#include "common/forms/win/button.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/label.h"
#include "common/forms/win/mdi.h"
#include "common/forms/win/panel.h"
#include "common/forms/win/status_bar.h"
#include "common/forms/win/timer.h"
#include "phototools/sorelle/brush_buttons_win.h"
#include "phototools/sorelle/sorelle_state_win.h"
#include "phototools/sorelle/startup.h"
#include "phototools/sorelle/tint_preview_win.h"
#include "phototools/sorelle/zoom_window_win.h"

namespace sorelle {

class PaintingForm : public forms::MdiFrame {
 public:
  // Creates the main window and the tint preview (which reads the
  // placement text) and arms the start-up.
  bool start();

 private:
  bool create_controls();
  // Timer1: the start-up, once.
  void run_startup();
  StartupReport load_pictures();
  void set_language_texts();
  void apply(const Abilities& abilities);
  void undo();
  void reset();
  void preview_tints();
  void show_working();
  void restore_pointer();

  // Declared first so that it goes last: the windows showing its pictures
  // go before them.
  ProgramState state_;
  TintPreview tint_preview_;
  Startup startup_;

  forms::Panel panel1_;
  forms::Label label1_;
  forms::Edit edit1_;
  forms::Button bit_btn4_;
  forms::Button bit_btn3_;
  forms::Button bit_btn6_;
  forms::Button bit_btn7_;
  forms::StatusBar status_bar1_;
  forms::Panel panel2_;
  forms::Button bit_btn8_;
  forms::Button bit_btn2_;
  forms::Timer timer1_;
  forms::Timer timer2_;
  std::unique_ptr<BrushButtons> brush_buttons_;
  std::unique_ptr<ZoomWindow> fen1_;  // from the start-up on
};

}  // namespace sorelle
