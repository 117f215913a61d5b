/*
 * Builds the probe form: the form window first, then each control against it, with one check box
 * inside the group box, and finally a timer. If the form itself cannot be created, build() returns
 * false at once. After that, every control's create() runs even when an earlier one failed,
 * because the results are combined with &= instead of returning early, so build() reports false
 * while the other controls still exist.
 */
#include "tests/forms/probe_form.h"

#include "common/forms/win/canvas.h"

namespace probe {
namespace {

// A 24 x 24 glyph: a filled square on a magenta ground (the transparent
// colour, taken from the bottom-left pixel).
win::Bitmap square_glyph(COLORREF colour) {
  // The coloured fill covers only 4 to 20 on each axis, which leaves a 4-pixel magenta border, so
  // the bottom-left pixel is always ground and never fill.
  return forms::make_picture({24, 24}, [&](HDC dc) {
    win::Brush ground(CreateSolidBrush(RGB(255, 0, 255)));
    RECT all{0, 0, 24, 24};
    FillRect(dc, &all, ground.get());
    win::Brush fill(CreateSolidBrush(colour));
    RECT inner{4, 4, 20, 20};
    FillRect(dc, &inner, fill.get());
  });
}

}  // namespace

// owner defaults to null, and it is passed through to the form's options unchanged.
bool ProbeForm::build(HWND owner) {
  forms::FormOptions form;
  form.name = "ProbeForm";
  form.caption = "Probe";
  form.background = kBackground;
  form.owner = owner;
  if (!create(form)) return false;
  bool ok_all = true;

  forms::ImageOptions back;
  back.bounds = {600, 0, 200, 100};
  back.name = "ImageFond";
  ok_all &= background.create(*this, back);

  forms::LabelOptions label;
  label.bounds = {16, 517, 521, 56};
  label.name = "Label1";
  label.caption = "Label1";
  label.font = {"Tahoma", 19, true};
  label.colour = RGB(192, 192, 192);
  label.word_wrap = true;
  ok_all &= prompt.create(*this, label);

  forms::ImageOptions image;
  image.bounds = {6, 6, 300, 200};
  image.name = "Image1";
  ok_all &= photo.create(*this, image);
  // A green picture the same 300 x 200 as the image's bounds. The overlay tests compare pixels of
  // the photo against this green.
  photo.set_picture(forms::make_picture({300, 200}, [](HDC dc) {
    win::Brush green(CreateSolidBrush(RGB(0, 160, 0)));
    RECT all{0, 0, 300, 200};
    FillRect(dc, &all, green.get());
  }));

  forms::PaintBoxOptions paint;
  paint.bounds = {320, 6, 100, 100};
  paint.name = "PaintBox1";
  ok_all &= marks.create(*this, paint);

  forms::ButtonOptions ok_button;
  ok_button.bounds = {605, 505, 86, 71};
  ok_button.name = "BOk";
  ok_button.caption = "OK";
  ok_button.glyph = square_glyph(RGB(0, 128, 0));
  // Clicking this button ends a modal run of the form with 7, the value the modal tests expect
  // from show_modal.
  ok_button.modal_result = 7;
  ok_all &= ok.create(*this, std::move(ok_button));

  forms::ButtonOptions cancel_button;
  cancel_button.bounds = {705, 505, 85, 72};
  cancel_button.name = "BAnnuler";
  cancel_button.glyph = square_glyph(RGB(200, 0, 0));
  // This button has no caption and no modal_result.
  ok_all &= cancel.create(*this, std::move(cancel_button));

  forms::SpeedButtonOptions speed;
  speed.bounds = {440, 10, 40, 40};
  speed.name = "SBGauche";
  // Both speed buttons share group index 1, and only the left one is created down.
  speed.group_index = 1;
  speed.down = true;
  speed.glyph = square_glyph(RGB(0, 0, 200));
  ok_all &= left.create(*this, std::move(speed));
  forms::SpeedButtonOptions speed2;
  speed2.bounds = {480, 10, 40, 40};
  speed2.name = "SBDroite";
  speed2.group_index = 1;
  speed2.caption = "D";
  ok_all &= right.create(*this, std::move(speed2));

  forms::EditOptions edit_options;
  edit_options.bounds = {440, 60, 120, 24};
  edit_options.name = "Edit_Largeur";
  edit_options.caption = "52";
  ok_all &= edit.create(*this, edit_options);

  forms::CheckBoxOptions check_options;
  check_options.bounds = {440, 90, 150, 20};
  check_options.name = "CBVerre";
  check_options.caption = "Verre";
  ok_all &= check.create(*this, check_options);

  forms::GroupBoxOptions group_options;
  group_options.bounds = {320, 220, 200, 80};
  group_options.name = "GBSexe";
  group_options.caption = "Sexe";
  ok_all &= group.create(*this, group_options);
  forms::CheckBoxOptions grouped_options;
  grouped_options.bounds = {10, 24, 150, 20};
  grouped_options.name = "CBHomme";
  grouped_options.caption = "Homme";
  // Created with the group box as its parent, so its bounds are measured from the group box, not
  // from the form.
  ok_all &= grouped.create(group, grouped_options);

  forms::PanelOptions panel_options;
  panel_options.bounds = {320, 320, 200, 40};
  panel_options.name = "Panel1";
  panel_options.caption = "Panneau";
  panel_options.colour = RGB(255, 255, 255);
  ok_all &= panel.create(*this, panel_options);

  forms::TrackBarOptions track_options;
  track_options.bounds = {320, 380, 200, 32};
  track_options.name = "TrackBar1";
  track_options.max = 20;
  track_options.position = 5;
  ok_all &= track.create(*this, track_options);

  forms::StatusBarOptions status_options;
  status_options.name = "StatusBar1";
  status_options.caption = "Pr\xeat";
  status_options.panel_edges = {200, -1};
  ok_all &= status.create(*this, status_options);

  ok_all &= timer.create(*this, {50, false});
  return ok_all;
}

}  // namespace probe
