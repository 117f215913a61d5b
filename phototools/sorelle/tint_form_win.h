// The tint form (Form2, "Visualisation"), one showing of it: the face photo
// with both lenses tinted (Image1, where a drag moves the left-eye lens),
// the ten preset thumbnails, the density track bar, the colour strip, the
// colour dialog's button and the button that closes it. The hidden Image2,
// Image4 and Image5 hold the eye mask, the tinted photo and the two-lens
// mask of the render.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "common/forms/win/button.h"
#include "common/forms/win/colour_dialog.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/paint_box.h"
#include "common/forms/win/timer.h"
#include "common/forms/win/track_bar.h"
#include "phototools/sorelle/sorelle_state_win.h"
#include "phototools/sorelle/tint_renderer_win.h"
#include "phototools/sorelle/tint_state.h"

namespace sorelle {

// What a showing works with, all kept by the program.
struct TintFormContext {
  TintState& state;
  forms::ColourDialog& colour_dialog;
  ProgramState& program;
  HBITMAP photo = nullptr;                  // Image1's picture until the first render
  HBITMAP colour_button_picture = nullptr;  // BitBtn16's
  std::function<void()> show_working;       // the zoom window shows the working picture again
};

class TintForm : public forms::Form {
 public:
  explicit TintForm(TintFormContext context) : context_(std::move(context)) {}

  // Creates the form over `owner`, runs its showing (the eye's mask in
  // place of the working picture, the thumbnails due in 500 ms) and
  // returns once it is closed, whichever way.
  void run(HWND owner);

 private:
  bool create_controls(HWND owner);
  void form_show();
  void thumbnail_tick();
  void render(const RenderRequest& request);
  // The slot's thumbnail (1 to 10) takes a copy of the view.
  void update_thumbnail(int slot, const BitmapCopier& copy);
  void update_thumbnail(int slot);
  void select(int slot);
  void pick_strip_colour(Point at);
  void choose_colour();
  void density_changed();
  RenderSurfaces surfaces();

  TintFormContext context_;
  TintRenderer renderer_;

  forms::Image image1_;
  std::array<forms::Image, kPresetCount> thumbnails_;  // slot s at s - 1
  forms::TrackBar track_bar1_;
  forms::Image image3_;
  forms::Button bit_btn16_;
  forms::Button bit_btn1_;
  forms::PaintBox image2_;
  forms::Image image4_;
  forms::Image image5_;
  forms::Edit edit1_;
  forms::Timer timer1_;
};

}  // namespace sorelle
