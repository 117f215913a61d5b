/*
 * Builds the Limites window and its controls in creation order, so later controls lie above
 * earlier ones. The order is: the decoration images, the photo IP, the hidden pictures of the
 * photo's size, the three see-through zones over IP, then the panels and buttons. Each step stops
 * at the first control that cannot be made and returns false, and create_controls then stops too,
 * leaving the later controls unmade. Button glyphs are drawn 20 pixels narrower and 14 lower than
 * the 170 x 65 button.
 */
#include "drilledlens/limits_form_win.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/image_control_win.h"
#include "drilledlens/limits_glyphs_win.h"
#include "drilledlens/module_pictures_win.h"

namespace rudevi {
namespace {

constexpr COLORREF kFormColour = RGB(128, 128, 191);
constexpr forms::Size kButtonSize{170, 65};

// A button that shows its glyph and no caption.
bool make_button(forms::Button& button, forms::Window& parent, const char* name, forms::Rect bounds, win::Bitmap glyph,
                 bool visible = true) {
  forms::ButtonOptions o;
  o.bounds = bounds;
  o.name = name;
  o.visible = visible;
  o.glyph = std::move(glyph);
  return button.create(parent, std::move(o));
}

win::Bitmap glyph(LimitsGlyph kind) {
  // For the 170 x 65 button this gives a 150 x 51 glyph.
  return make_limits_glyph(kind, {kButtonSize.width - 20, kButtonSize.height - 14});
}

}  // namespace

bool LimitsForm::create_controls() {
  forms::FormOptions form;
  form.bounds = centred_on_screen(kScreenSize);
  form.name = "Limites";
  form.caption = "Limites";
  form.background = kFormColour;
  form.control_parent = true;
  if (!create(form)) return false;
  // Pictures come before zones because each zone is created over ip, which must already exist.
  return create_pictures() && create_zones() && create_buttons();
}

bool LimitsForm::create_pictures() {
  // The decoration, behind everything.
  const win::Bitmap background = forms::make_common_background();
  // Both decorations are cut from the same common background at their own rectangles, so each
  // shows the part that would lie there on a full-size ground.
  const forms::Rect right{590, 0, 219, 600};
  const forms::Rect below{0, 496, 609, 121};
  if (!make_image(image5, *this, "Image5", right) || !make_image(image1, *this, "Image1", below)) return false;
  image5.set_picture(forms::picture_part(background.get(), right));
  image1.set_picture(forms::picture_part(background.get(), below));

  // Created after the decorations, so the photo lies above Image5 where the two overlap at the
  // photo's right edge.
  if (!make_image(ip, *this, "IP", {0, 0, 592, 496})) return false;

  // The hidden pictures share the photo's place and size and are created invisible. Only their
  // bitmaps are used.
  if (!make_image(i_temp_limites, *this, "ITempLimites", {0, 0, 592, 496}, false) ||
      !make_image(i_travail, *this, "ITravail", {0, 0, 592, 496}, false) ||
      !make_image(copyfd1, *this, "Copyfd1", {0, 0, 592, 496}, false) ||
      !make_image(verresd, *this, "Verresd", {0, 0, 257, 257}, false) ||
      !make_image(verresg, *this, "Verresg", {0, 0, 257, 257}, false)) {
    return false;
  }
  // The store under the moving lens picture has the control's size.
  copyfd1.set_picture(forms::make_picture({592, 496}, [](HDC) {}));
  // False when that bitmap could not be made.
  return static_cast<bool>(copyfd1.picture());
}

bool LimitsForm::create_zones() {
  struct Zone {
    forms::SeeThrough& zone;
    const char* name;
    forms::Rect bounds;
    LPCSTR cursor;
    bool enabled;
  };
  // Each cursor shows the axis its zone drags along. ZoneDiam starts disabled until lens marks
  // exist.
  const Zone zones[] = {
      {zone_temp, "ZoneTemp", {176, 8, 273, 105}, IDC_SIZEWE, true},
      {zone_hauteur, "ZoneHauteur", {8, 144, 105, 273}, IDC_SIZENS, true},
      {zone_diam, "ZoneDiam", {176, 144, 273, 273}, IDC_SIZENESW, false},
  };
  for (const Zone& z : zones) {
    forms::SeeThroughOptions o;
    o.bounds = z.bounds;
    o.name = z.name;
    o.cursor = z.cursor;
    o.enabled = z.enabled;
    // Each zone is created with ip, over which it lies.
    if (!z.zone.create(*this, o, ip)) return false;
  }
  return true;
}

bool LimitsForm::create_buttons() {
  forms::PanelOptions p1;
  p1.bounds = {600, 16, 185, 161};
  p1.name = "Panel1";
  // TempNasal is a child of Panel1, so its bounds are relative to the panel. BHauteur sits on the
  // form itself.
  if (!panel1.create(*this, p1) ||
      !make_button(temp_nasal, panel1, "TempNasal", {8, 12, 170, 65}, glyph(LimitsGlyph::TemporalNasal)) ||
      !make_button(b_hauteur, *this, "BHauteur", {608, 101, 170, 65}, glyph(LimitsGlyph::Height))) {
    return false;
  }

  forms::PanelOptions p2;
  p2.bounds = {600, 216, 185, 153};
  p2.name = "Panel2";
  if (!panel2.create(*this, p2) ||
      !make_button(technique, panel2, "Technique", {8, 8, 170, 65}, glyph(LimitsGlyph::Circles)) ||
      !make_button(diam_tech, panel2, "DiamTech", {8, 79, 170, 65}, glyph(LimitsGlyph::LensPictures))) {
    return false;
  }

  // Built without make_button because it needs its own font. It stays hidden until the dialog
  // shows it.
  forms::ButtonOptions zephalon;
  zephalon.bounds = {608, 409, 170, 65};
  zephalon.name = "Btn_Zephalon";
  zephalon.visible = false;
  zephalon.font = {"Tahoma", 16, true};
  zephalon.glyph = glyph(LimitsGlyph::MadeToMeasure);
  if (!btn_zephalon.create(*this, std::move(zephalon))) return false;

  // The exit glyph keeps the same 20 and 14 pixel margins inside the narrower 73 x 65 button.
  return make_button(b_exit_limites, *this, "BExitLimites", {720, 528, 73, 65}, make_glyph(Glyph::Confirm, {53, 45}));
}

}  // namespace rudevi
