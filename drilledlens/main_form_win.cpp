/*
 * Builds the main form's window and every control at fixed pixel bounds. create_controls makes the
 * window first, then runs the five creation groups and the timer in one short-circuit chain, so
 * the first failure stops the chain and leaves the later members uncreated. Each group fills the
 * forms library's option records, most buttons through make_button, which copies a ButtonLayout,
 * and make_glyph_button, which adds a glyph sized to the button. Controls created on gb_plus_moins
 * or p_lim take bounds relative to that parent; all others are relative to the form.
 */
#include "drilledlens/main_form_win.h"

#include <string>

#include "common/forms/win/common_background.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/image_control_win.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/module_texts.h"

namespace rudevi {
namespace {

constexpr COLORREF kFormColour = RGB(128, 128, 191);
// The photo's place and size; the face, mask, nose and empty work pictures in create_work_images
// repeat 592 x 496 as literals, so a change here must be made there too.
constexpr forms::Rect kPhotoArea{0, 0, 592, 496};

// One button's name, bounds, caption and start state. visible and enabled default to true, so a
// brace list may stop early: {name, bounds, caption, false} is a hidden, enabled button. name is
// only borrowed and must stay valid until make_button returns.
struct ButtonLayout {
  const char* name;
  forms::Rect bounds;
  std::string caption;
  bool visible = true;
  bool enabled = true;
};

// Copies the layout into the options and moves the glyph in; the default empty bitmap gives a
// button with no glyph. Returns whether the button was made.
bool make_button(forms::Button& button, forms::Window& parent, const ButtonLayout& layout, win::Bitmap glyph = {}) {
  forms::ButtonOptions o;
  o.bounds = layout.bounds;
  o.name = layout.name;
  o.caption = layout.caption;
  o.visible = layout.visible;
  o.enabled = layout.enabled;
  o.glyph = std::move(glyph);
  return button.create(parent, std::move(o));
}

// A glyph button: the glyph fills the face less a margin.
bool make_glyph_button(forms::Button& button, forms::Window& parent, const ButtonLayout& layout, Glyph glyph) {
  // A 57 x 33 pad button gets a 47 x 23 glyph, the 64 x 89 BZuveva a 54 x 79 one.
  const forms::Size size{layout.bounds.width - 10, layout.bounds.height - 10};
  return make_button(button, parent, layout, make_glyph(glyph, size));
}

}  // namespace

bool MainForm::create_controls() {
  forms::FormOptions form;
  form.bounds = centred_on_screen(kScreenSize);
  form.name = "FormeRudevi";
  form.caption = "Rudevi";
  form.background = kFormColour;
  // Tab reaches every button, the brand page buttons below the visible
  // area included, which nothing else reaches.
  form.control_parent = true;
  // Every control is created with the form, or a control on it, as parent, so nothing is attempted
  // when the window fails.
  if (!create(form)) return false;
  return create_photo_controls() && create_catalogue_controls() && create_adjustment_controls() &&
         create_lower_right_controls() && create_work_images() && timer1.create(*this, {100, false});
}

bool MainForm::create_photo_controls() {
  // The common background lies behind every other control.
  if (!make_image(image_fond, *this, "ImageFond", {0, 0, kScreenSize.width, kScreenSize.height})) return false;
  image_fond.set_picture(forms::make_common_background());
  if (!make_image(image_principale, *this, "ImagePrincipale", kPhotoArea)) return false;
  if (!make_image(image_dialogue, *this, "ImageDialogue", {605, 0, 190, 457}, false, true)) return false;
  image_dialogue.set_picture(forms::make_common_background());
  return true;
}

bool MainForm::create_catalogue_controls() {
  // Brand and shape buttons: four columns, odd tags above, even tags below.
  for (int i = 0; i < 8; ++i) {
    forms::SpeedButtonOptions o;
    // Tag i + 1 goes to column i / 2 and row i % 2: i = 0 lands at 6,504, i = 1 at 6,552, i = 7 at
    // 390,552; columns step 128 for 121-wide buttons, leaving 7 pixels between them.
    o.bounds = {6 + 128 * (i / 2), i % 2 == 0 ? 504 : 552, 121, 41};
    o.name = "SpeedButton" + std::to_string(i + 1);
    o.font = {"Tahoma", 16, false};
    o.group_index = 1;
    if (!speed_buttons[static_cast<std::size_t>(i)].create(*this, std::move(o))) return false;
  }
  if (!make_glyph_button(b_zuveva, *this, {"BZuveva", {537, 504, 64, 89}, "", true, false}, Glyph::Brands)) {
    return false;
  }
  // Below the visible client area: reached by keyboard focus only.
  if (!make_glyph_button(b_decal_droite, *this, {"BDecalDroite", {571, 608, 17, 41}, ""}, Glyph::Right) ||
      !make_glyph_button(b_decal_gauche, *this, {"BDecalGauche", {595, 608, 17, 41}, "", true, false}, Glyph::Left)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    forms::ImageOptions o;
    // Rows step 80 for 73-tall images: y = 52, 132, 212, 292, all at x 624, each made disabled.
    o.bounds = {624, 52 + 80 * i, 153, 73};
    o.name = "Image" + std::to_string(i + 1);
    o.enabled = false;
    if (!thumbnails[static_cast<std::size_t>(i)].create(*this, o)) return false;
  }

  forms::GroupBoxOptions group;
  group.bounds = {617, 366, 169, 89};
  group.name = "GBPlusMoins";
  if (!gb_plus_moins.create(*this, group)) return false;
  forms::LabelOptions page;
  page.bounds = {9, 13, 152, 28};
  page.name = "LPage";
  page.font = {"Tahoma", 16, true};
  page.colour = RGB(255, 255, 255);
  page.alignment = forms::Alignment::Center;
  // Parented to the group box, as are BMoins and BPlus, so their bounds lie inside it: BMoins at
  // 8,48 sits at 625,414 of the form.
  if (!l_page.create(gb_plus_moins, page)) return false;
  return make_glyph_button(b_moins, gb_plus_moins, {"BMoins", {8, 48, 73, 35}, "", true, false}, Glyph::Minus) &&
         make_glyph_button(b_plus, gb_plus_moins, {"BPlus", {88, 48, 73, 35}, "", true, false}, Glyph::Plus);
}

bool MainForm::create_adjustment_controls() {
  if (!make_glyph_button(b_mode_modif, *this, {"BModeModif", {624, 3, 153, 45}, ""}, Glyph::Tools)) return false;
  struct PadButton {
    const char* name;
    forms::Point at;
    Glyph glyph;
  };
  // By tag, 1 to 10.
  static const PadButton kPad[] = {
      {"BDeplaceHaut", {672, 15}, Glyph::Up},      {"BDeplaceGauche", {616, 55}, Glyph::Left},
      {"BDeplaceDroite", {728, 55}, Glyph::Right}, {"BDeplaceBas", {672, 95}, Glyph::Down},
      {"BEcartMoins", {616, 140}, Glyph::Minus},   {"BEcartPlus", {728, 140}, Glyph::Plus},
      {"BHauteurMoins", {616, 180}, Glyph::Minus}, {"BHauteurPlus", {728, 180}, Glyph::Plus},
      {"BZoomMoins", {616, 220}, Glyph::Minus},    {"BZoomPlus", {728, 220}, Glyph::Plus},
  };
  // kPad is read by the array's size, so the table must keep one entry per pad button, in tag
  // order; every pad button is made hidden at 57 x 33.
  for (std::size_t i = 0; i < pad_buttons.size(); ++i) {
    const PadButton& b = kPad[i];
    if (!make_glyph_button(pad_buttons[i], *this, {b.name, {b.at.x, b.at.y, 57, 33}, "", false}, b.glyph)) {
      return false;
    }
  }
  // Hidden, between the four move buttons: left of BDeplaceDroite at x 728 and above BDeplaceBas
  // at y 95.
  if (!make_glyph_button(b_reset, *this, {"BReset", {680, 56, 41, 31}, "", false}, Glyph::Reset)) return false;
  struct PadPicture {
    forms::Image* image;
    const char* name;
    int y;
    Glyph glyph;
  };
  const PadPicture pictures[] = {{&image_ecart, "ImageEcart", 140, Glyph::Spread},
                                 {&image_hauteur, "ImageHauteur", 180, Glyph::Taller},
                                 {&image_zoom, "ImageZoom", 220, Glyph::Zoom}};
  for (const PadPicture& p : pictures) {
    // Each picture sits between its minus (x 616) and plus (x 728) buttons on the same row, and
    // its glyph takes the full 57 x 33, with no margin.
    if (!make_image(*p.image, *this, p.name, {672, p.y, 57, 33}, false)) return false;
    p.image->set_picture(make_glyph_picture(p.glyph, {57, 33}));
  }
  if (!make_glyph_button(b_retour_choix, *this, {"BRetourChoix", {640, 394, 121, 49}, "", false}, Glyph::Back)) {
    return false;
  }
  forms::LabelOptions brand;
  brand.bounds = {594, 476, 198, 20};
  brand.name = "LabelZuveva";
  brand.visible = false;
  brand.font = {"Tahoma", 16, true};
  brand.text_colour = RGB(255, 255, 0);
  brand.colour = RGB(0, 0, 0);
  return label_zuveva.create(*this, brand);
}

bool MainForm::create_lower_right_controls() {
  forms::PanelOptions limits;
  limits.bounds = {612, 475, 177, 42};
  limits.name = "PLim";
  if (!p_lim.create(*this, limits)) return false;
  // On the panel, at 616,479 and 704,479 of the form.
  if (!make_button(b_limites, p_lim, {"BLimites", {4, 4, 81, 33}, kLimitsCaption}) ||
      !make_button(b_afficher, p_lim, {"BAfficher", {92, 4, 81, 33}, kShowLimitsCaption, true, false})) {
    return false;
  }
  // A 2 x 2 grid 64 pixels apart for 57-pixel squares; entry i goes to BPhoto i + 1.
  static constexpr forms::Point kPhotoButtons[] = {{640, 264}, {704, 264}, {640, 328}, {704, 328}};
  for (std::size_t i = 0; i < photo_buttons.size(); ++i) {
    // The name lives in this string because ButtonLayout only points to it; it stays valid through
    // the make_glyph_button call below.
    const std::string name = "BPhoto" + std::to_string(i + 1);
    const ButtonLayout layout{name.c_str(), {kPhotoButtons[i].x, kPhotoButtons[i].y, 57, 57}, "", false};
    if (!make_glyph_button(photo_buttons[i], *this, layout, Glyph::Photo)) return false;
  }
  // Right of the visible client area.
  return make_glyph_button(b_visu, *this, {"BVisu", {704, 534, 71, 55}, "", true, false}, Glyph::Compare) &&
         make_glyph_button(b_quitter, *this, {"BQuitter", {624, 534, 71, 55}, ""}, Glyph::Quit) &&
         make_button(b_select, *this, {"BSelect", {880, 262, 81, 33}, kSelectCaption}) &&
         make_button(b_precision, *this, {"BPrecision", {880, 297, 81, 33}, "", true, false}) &&
         make_button(button1, *this, {"Button1", {840, 563, 17, 17}, "V", false});
}

bool MainForm::create_work_images() {
  struct Work {
    forms::Image* image;
    const char* name;
    forms::Size size;
  };
  // Each is made at the form's origin at its own size; four of them share the photo area's 592 x
  // 496.
  const Work work[] = {
      {&image_temp_visage, "ImageTempVisage", {592, 496}},
      {&image_verre_gauche, "ImageVerreGauche", {500, 500}},
      {&image_verre_droit, "ImageVerreDroit", {500, 500}},
      {&image_verre_gauche_stretche, "ImageVerreGaucheStretche", {500, 500}},
      {&image_verre_droit_stretche, "ImageVerreDroitStretche", {500, 500}},
      {&verresd, "Verresd", {257, 257}},
      {&verresg, "Verresg", {257, 257}},
      {&i_gauche_masque, "IGaucheMasque", {500, 500}},
      {&i_droite_masque, "IDroiteMasque", {500, 500}},
      {&image_masque, "ImageMasque", {592, 496}},
      {&image_nez, "ImageNez", {592, 496}},
      {&vide, "Vide", {592, 496}},
  };
  for (const Work& w : work) {
    if (!make_image(*w.image, *this, w.name, {0, 0, w.size.width, w.size.height}, false)) return false;
  }
  return true;
}

}  // namespace rudevi
