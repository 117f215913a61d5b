// What the layer's two push buttons share: a glyph bitmap (the bottom-left
// pixel's colour is transparent) beside the caption, a font, a face that
// covers the whole client area, and the repeat while held.
//
// Repeat: with a repeat interval, a press of any mouse button on the button
// fires on_click every interval for as long as the button stays held,
// wherever the pointer goes (the button holds the mouse capture); the
// release stops it, as does the loss of the capture (WM_CAPTURECHANGED,
// WM_CANCELMODE). A left release over the button is a click as ever, so a
// quick click clicks once and a left press held through n intervals clicks
// n + 1 times.
#pragma once

#include "common/forms/win/button_face.h"
#include "common/forms/win/font.h"
#include "common/forms/win/timer.h"
#include "common/forms/win/window.h"

namespace forms {

struct GlyphButtonOptions : ControlOptions {
  win::Bitmap glyph;  // taken by the button
  FontOptions font;
  unsigned repeat_interval_ms = 0;  // 0: no repeat
};

class GlyphButton : public Window {
 public:
  void set_glyph(win::Bitmap glyph);
  HBITMAP glyph() const { return glyph_.get(); }
  // Whether the repeat of a held button is running.
  bool repeating() const { return repeat_.enabled(); }

 protected:
  // Takes the options' glyph and makes the font; before the window exists.
  void take_face(GlyphButtonOptions& options);
  // Sets up the repeat once the window exists; false when its timer could
  // not be made.
  bool start_repeat_support();
  // The face is painted over everything, so the background is never erased;
  // a change of availability greys or restores it.
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void paint_face(HDC dc, FaceStyle style, bool down, bool focused) const;

  // The repeat's side of the mouse hooks; subclasses call them from theirs.
  void repeat_pressed();
  void repeat_released();
  void capture_lost() override;

 private:
  win::Bitmap glyph_;
  win::Font font_;
  unsigned repeat_ms_ = 0;
  Timer repeat_;
};

}  // namespace forms
