/*
 * Creates a form centred on the screen, filled by a panel of the form's colour that carries the
 * common background. The background is placed so that the part lying under the form appears just
 * where it lies on the screen.
 */
#include "drilledlens/backed_form_win.h"

#include "common/forms/win/common_background.h"
#include "drilledlens/module_pictures_win.h"

namespace rudevi {

forms::Rect centred_on_screen(forms::Size size) {
  return {(GetSystemMetrics(SM_CXSCREEN) - size.width) / 2, (GetSystemMetrics(SM_CYSCREEN) - size.height) / 2,
          size.width, size.height};
}

bool BackedForm::create(forms::Form& form, const std::string& name, forms::Size size, COLORREF colour) {
  const forms::Rect place = centred_on_screen(size);
  forms::FormOptions o;
  o.bounds = place;
  o.name = name;
  o.caption = name;
  o.background = colour;
  if (!form.create(o)) return false;

  forms::PanelOptions fill;
  fill.bounds = {0, 0, size.width, size.height};
  fill.name = "Panel1";
  fill.colour = colour;
  if (!panel.create(form, fill)) return false;

  forms::ImageOptions part;
  // Shifting the screen-sized image by minus the form's position lines its pixels up with the
  // screen; a form at 100, 50 shows the background from 100, 50 at its corner.
  part.bounds = {-place.left, -place.top, kScreenSize.width, kScreenSize.height};
  part.name = "Image1";
  if (!background.create(panel, part)) return false;
  background.set_picture(forms::make_common_background());
  return true;
}

}  // namespace rudevi
