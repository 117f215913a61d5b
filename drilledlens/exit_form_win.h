// The quit confirmation (Exit): the message of the call's language, a stay
// button and a leave button. Its glyphs are read once per call; each
// showing builds the small window afresh and answers in quitConfirmed.
#pragma once

#include "common/win/handles.h"
#include "drilledlens/module_state.h"

namespace rudevi {

class ExitForm {
 public:
  explicit ExitForm(ModuleState& state) : state_(state) {}

  // The leave glyph from "..\IMAGES\OKK.bmp", the stay glyph from
  // "..\IMAGES\precede5.bmp"; drawn ones when a file cannot be read.
  void load_glyphs();
  void release();

  // Shows the confirmation modally and returns quitConfirmed: 1 when the
  // optician chose to leave, 0 when staying or closing it any other way.
  int ask();

 private:
  ModuleState& state_;
  win::Bitmap leave_glyph_;
  win::Bitmap stay_glyph_;
};

}  // namespace rudevi
