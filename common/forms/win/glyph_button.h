// What the layer's two push buttons share: a glyph bitmap (the bottom-left
// pixel's colour is transparent) beside the caption, a font, and a face that
// covers the whole client area.
#pragma once

#include "common/forms/win/button_face.h"
#include "common/forms/win/font.h"
#include "common/forms/win/window.h"

namespace forms {

struct GlyphButtonOptions : ControlOptions {
  win::Bitmap glyph;  // taken by the button
  FontOptions font;
};

class GlyphButton : public Window {
 public:
  void set_glyph(win::Bitmap glyph);
  HBITMAP glyph() const { return glyph_.get(); }

 protected:
  // Takes the options' glyph and makes the font; before the window exists.
  void take_face(GlyphButtonOptions& options);
  // The face is painted over everything, so the background is never erased;
  // a change of availability greys or restores it.
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void paint_face(HDC dc, FaceStyle style, bool down, bool focused) const;

 private:
  win::Bitmap glyph_;
  win::Font font_;
};

}  // namespace forms
