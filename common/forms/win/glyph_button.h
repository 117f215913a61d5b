// What the layer's two push buttons share: a glyph bitmap (the bottom-left
// pixel's colour is transparent) beside the caption, a font, a face that
// covers the whole client area and goes down while held, and the repeat
// while held.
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
  // Takes the options' glyph, makes the font, the window (with `extra`
  // window styles) and the repeat's timer; false when any failed. `face`:
  // raised for a push button, flat for a speed button.
  bool create_button(Window& parent, GlyphButtonOptions& options, FaceStyle face, DWORD extra);
  // The face is painted over everything, so the background is never erased;
  // a change of availability greys or restores it.
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  // The face, down as looks_down() says (while held), with the focus mark
  // while a button that takes the focus has it.
  void paint(const PaintEvent& e) override;
  virtual bool looks_down() const { return pressed_look(); }

  // A press paints the face down and starts the repeat; moves in and out
  // of the button raise and lower it; the release stops the repeat.
  void mouse_pressed(const MouseEvent& e) override;
  void mouse_moved(const MouseEvent& e) override;
  void mouse_released(const MouseEvent& e) override;
  void capture_lost() override;

 private:
  // Repaints when the face would look otherwise than as last painted.
  void refresh_look();

  win::Bitmap glyph_;
  win::Font font_;
  FaceStyle style_ = FaceStyle::Raised;
  bool looked_down_ = false;  // as last painted
  unsigned repeat_ms_ = 0;
  Timer repeat_;
};

}  // namespace forms
