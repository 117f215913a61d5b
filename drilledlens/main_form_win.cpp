#include "drilledlens/main_form_win.h"

#include "common/forms/win/common_background.h"
#include "common/win/clipboard.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/catalogue.h"
#include "drilledlens/diagnostics.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/module_texts.h"
#include "drilledlens/wait_cursor_win.h"

namespace rudevi {
namespace {

constexpr COLORREF kFormColour = RGB(128, 128, 191);
constexpr forms::Rect kPhotoArea{0, 0, 592, 496};
constexpr char kPhotoToLoad[] = "..\\IMAGES\\PHOTO.BMP";
constexpr char kPhotoToSave[] = "..\\images\\photo.bmp";
constexpr char kNosePicture[] = "..\\IMAGES\\nez.bmp";
constexpr char kEmptyPairPicture[] = "..\\IMAGES\\lunvide.bmp";

bool make_image(forms::Image& image, forms::Window& parent, const char* name, forms::Rect bounds,
                bool visible = true, bool stretch = false) {
  forms::ImageOptions o;
  o.bounds = bounds;
  o.name = name;
  o.visible = visible;
  o.stretch = stretch;
  return image.create(parent, o);
}

struct ButtonLayout {
  const char* name;
  forms::Rect bounds;
  std::string caption;
  bool visible = true;
  bool enabled = true;
};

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
  const forms::Size size{layout.bounds.width - 10, layout.bounds.height - 10};
  return make_button(button, parent, layout, make_glyph(glyph, size));
}

}  // namespace

bool MainForm::create_form() {
  WaitCursor wait(*this);
  forms::FormOptions form;
  form.bounds = centred_on_screen(kScreenSize);
  form.name = "FormeRudevi";
  form.caption = "Rudevi";
  form.background = kFormColour;
  if (!create(form) || !create_controls()) return false;

  module_.cursors.load();
  module_.libraries.load();
  const ModuleState& state = module_.state;
  module_.catalogue.emplace(catalogue_path(state.call.chainShopMode));
  start_brand_browsing(*module_.catalogue, state, module_.state.catalogue);
  load_photo();
  show_choice_mode();
  image_principale_.set_bounds(kPhotoArea);
  for (forms::Image* stretched : {&image_verre_gauche_stretche_, &image_verre_droit_stretche_}) {
    stretched->set_visible(false);
    stretched->set_bounds({0, 0, 500, 500});
  }
  show_brand_captions();
  // An optional picture: the start-up goes on without it.
  vide_.load_file(kEmptyPairPicture);
  module_.state.lensBox.heightAdjust = 0;
  return true;
}

bool MainForm::create_controls() {
  // The common background lies behind every other control.
  if (!make_image(background_, *this, "ImageFond", {0, 0, kScreenSize.width, kScreenSize.height})) return false;
  background_.set_picture(forms::make_common_background());
  if (!make_image(image_principale_, *this, "ImagePrincipale", kPhotoArea)) return false;
  if (!make_image(image_dialogue_, *this, "ImageDialogue", {605, 0, 190, 457}, false, true)) return false;
  image_dialogue_.set_picture(forms::make_common_background());
  if (!create_catalogue_controls() || !create_adjustment_controls() || !create_lower_right_controls() ||
      !create_work_images()) {
    return false;
  }
  if (!timer1_.create(*this, {100, false})) return false;

  button1_.on_click = [this] { module_.visu.open(); };
  b_quitter_.on_click = [this] { quit_clicked(); };
  // Tab goes into the buttons of the panel and of the page group too.
  for (forms::Window* holder : std::initializer_list<forms::Window*>{&gb_plus_moins_, &p_lim_}) {
    SetWindowLongPtrA(holder->handle(), GWL_EXSTYLE,
                      GetWindowLongPtrA(holder->handle(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  }
  // The form sees every key first, whichever control has the focus.
  on_key_down = [this](const forms::KeyEvent& e) { key_pressed(e); };
  EnumChildWindows(handle(), &MainForm::preview_keys_of, reinterpret_cast<LPARAM>(this));
  return true;
}

bool MainForm::create_catalogue_controls() {
  // Brand and shape buttons: four columns, odd tags above, even tags below.
  for (int i = 0; i < 8; ++i) {
    forms::SpeedButtonOptions o;
    o.bounds = {6 + 128 * (i / 2), i % 2 == 0 ? 504 : 552, 121, 41};
    o.name = "SpeedButton" + std::to_string(i + 1);
    o.font = {"Tahoma", 16, false};
    o.group_index = 1;
    if (!speed_buttons_[static_cast<std::size_t>(i)].create(*this, std::move(o))) return false;
  }
  if (!make_glyph_button(b_zuveva_, *this, {"BZuveva", {537, 504, 64, 89}, "", true, false}, Glyph::Brands)) {
    return false;
  }
  // Below the visible client area: reached by keyboard focus only.
  if (!make_glyph_button(b_decal_droite_, *this, {"BDecalDroite", {571, 608, 17, 41}, ""}, Glyph::Right) ||
      !make_glyph_button(b_decal_gauche_, *this, {"BDecalGauche", {595, 608, 17, 41}, "", true, false},
                         Glyph::Left)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    forms::ImageOptions o;
    o.bounds = {624, 52 + 80 * i, 153, 73};
    o.name = "Image" + std::to_string(i + 1);
    o.enabled = false;
    if (!thumbnails_[static_cast<std::size_t>(i)].create(*this, o)) return false;
  }

  forms::GroupBoxOptions group;
  group.bounds = {617, 366, 169, 89};
  group.name = "GBPlusMoins";
  if (!gb_plus_moins_.create(*this, group)) return false;
  forms::LabelOptions page;
  page.bounds = {9, 13, 152, 28};
  page.name = "LPage";
  page.font = {"Tahoma", 16, true};
  page.colour = RGB(255, 255, 255);
  page.alignment = forms::Alignment::Center;
  if (!l_page_.create(gb_plus_moins_, page)) return false;
  return make_glyph_button(b_moins_, gb_plus_moins_, {"BMoins", {8, 48, 73, 35}, "", true, false}, Glyph::Minus) &&
         make_glyph_button(b_plus_, gb_plus_moins_, {"BPlus", {88, 48, 73, 35}, "", true, false}, Glyph::Plus);
}

bool MainForm::create_adjustment_controls() {
  if (!make_glyph_button(b_mode_modif_, *this, {"BModeModif", {624, 3, 153, 45}, ""}, Glyph::Adjust)) return false;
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
  for (std::size_t i = 0; i < pad_buttons_.size(); ++i) {
    const PadButton& b = kPad[i];
    if (!make_glyph_button(pad_buttons_[i], *this, {b.name, {b.at.x, b.at.y, 57, 33}, "", false}, b.glyph)) {
      return false;
    }
  }
  if (!make_glyph_button(b_reset_, *this, {"BReset", {680, 56, 41, 31}, "", false}, Glyph::Reset)) return false;
  struct PadPicture {
    forms::Image* image;
    const char* name;
    int y;
    Glyph glyph;
  };
  const PadPicture pictures[] = {{&image_ecart_, "ImageEcart", 140, Glyph::Spread},
                                 {&image_hauteur_, "ImageHauteur", 180, Glyph::Taller},
                                 {&image_zoom_, "ImageZoom", 220, Glyph::Zoom}};
  for (const PadPicture& p : pictures) {
    if (!make_image(*p.image, *this, p.name, {672, p.y, 57, 33}, false)) return false;
    p.image->set_picture(make_glyph(p.glyph, {57, 33}));
  }
  if (!make_glyph_button(b_retour_choix_, *this, {"BRetourChoix", {640, 394, 121, 49}, "", false}, Glyph::Back)) {
    return false;
  }
  forms::LabelOptions brand;
  brand.bounds = {594, 476, 198, 20};
  brand.name = "LabelZuveva";
  brand.visible = false;
  brand.font = {"Tahoma", 16, true};
  brand.text_colour = RGB(255, 255, 0);
  brand.colour = RGB(0, 0, 0);
  return label_zuveva_.create(*this, brand);
}

bool MainForm::create_lower_right_controls() {
  forms::PanelOptions limits;
  limits.bounds = {612, 475, 177, 42};
  limits.name = "PLim";
  if (!p_lim_.create(*this, limits)) return false;
  // On the panel, at 616,479 and 704,479 of the form.
  if (!make_button(b_limites_, p_lim_, {"BLimites", {4, 4, 81, 33}, kLimitsCaption}) ||
      !make_button(b_afficher_, p_lim_, {"BAfficher", {92, 4, 81, 33}, kShowLimitsCaption, true, false})) {
    return false;
  }
  static constexpr forms::Point kPhotoButtons[] = {{640, 264}, {704, 264}, {640, 328}, {704, 328}};
  for (std::size_t i = 0; i < photo_buttons_.size(); ++i) {
    const std::string name = "BPhoto" + std::to_string(i + 1);
    const ButtonLayout layout{name.c_str(), {kPhotoButtons[i].x, kPhotoButtons[i].y, 57, 57}, "", false};
    if (!make_glyph_button(photo_buttons_[i], *this, layout, Glyph::Photo)) return false;
  }
  // Right of the visible client area.
  return make_glyph_button(b_visu_, *this, {"BVisu", {704, 534, 71, 55}, "", true, false}, Glyph::Compare) &&
         make_glyph_button(b_quitter_, *this, {"BQuitter", {624, 534, 71, 55}, ""}, Glyph::Quit) &&
         make_button(b_select_, *this, {"BSelect", {880, 262, 81, 33}, kSelectCaption}) &&
         make_button(b_precision_, *this, {"BPrecision", {880, 297, 81, 33}, "", true, false}) &&
         make_button(button1_, *this, {"Button1", {840, 563, 17, 17}, "V", false});
}

bool MainForm::create_work_images() {
  struct Work {
    forms::Image* image;
    const char* name;
    forms::Size size;
  };
  const Work work[] = {
      {&image_temp_visage_, "ImageTempVisage", {592, 496}},
      {&image_verre_gauche_, "ImageVerreGauche", {500, 500}},
      {&image_verre_droit_, "ImageVerreDroit", {500, 500}},
      {&image_verre_gauche_stretche_, "ImageVerreGaucheStretche", {500, 500}},
      {&image_verre_droit_stretche_, "ImageVerreDroitStretche", {500, 500}},
      {&verresd_, "Verresd", {257, 257}},
      {&verresg_, "Verresg", {257, 257}},
      {&i_gauche_masque_, "IGaucheMasque", {500, 500}},
      {&i_droite_masque_, "IDroiteMasque", {500, 500}},
      {&image_masque_, "ImageMasque", {592, 496}},
      {&image_nez_, "ImageNez", {592, 496}},
      {&vide_, "Vide", {592, 496}},
  };
  for (const Work& w : work) {
    if (!make_image(*w.image, *this, w.name, {0, 0, w.size.width, w.size.height}, false)) return false;
  }
  return true;
}

void MainForm::load_photo() {
  const ModuleLibraries& libraries = module_.libraries;
  const omnexa::LoadFn load = libraries.find_load();
  image_nez_.set_picture(ModuleLibraries::load_bitmap_file(load, kNosePicture));
  win::Bitmap photo = ModuleLibraries::load_bitmap_file(load, kPhotoToLoad);
  // Only a cleaned photo replaces the host's file; a photo that could not be
  // read or cleaned leaves it as it was. Save is looked up either way, so a
  // missing one is reported at the start-up like the other entries.
  win::Bitmap cleaned = libraries.clean_image(photo.get());
  const bool is_clean = static_cast<bool>(cleaned);
  if (is_clean) photo = std::move(cleaned);
  libraries.save_bitmap_file(is_clean ? photo.get() : nullptr, kPhotoToSave);
  image_temp_visage_.set_picture(copy_picture(photo.get()));
  image_principale_.set_picture(std::move(photo));
}

void MainForm::apply_language() {
  const auto captions = entry_captions(module_.state.call.languageIndex);
  if (!captions) return;
  b_select_.set_caption(captions->select);
  b_limites_.set_caption(captions->limits);
  b_afficher_.set_caption(captions->showLimits);
}

void MainForm::prepare_show() {
  if (!module_.state.call.chainShopMode) return;
  // A single memorisation, and the technical limits at once.
  photo_buttons_[0].set_bounds({640, 264, 121, 121});
  for (std::size_t i = 1; i < photo_buttons_.size(); ++i) photo_buttons_[i].set_visible(false);
  b_visu_.set_visible(false);
  on_shown = [this] { b_limites_.click(); };
}

void MainForm::run() {
  prepare_show();
  show_modal();
}

void MainForm::show_brand_captions() {
  b_zuveva_.set_enabled(false);
  const CatalogueState& catalogue = module_.state.catalogue;
  for (std::size_t i = 0; i < speed_buttons_.size(); ++i) {
    const int tag = static_cast<int>(i) + 1 + catalogue.brandOffset;
    speed_buttons_[i].set_glyph(win::Bitmap());
    speed_buttons_[i].set_caption(brand_caption(catalogue, tag));
  }
}

void MainForm::show_choice_mode() {
  for (forms::Window* hidden : std::initializer_list<forms::Window*>{
           &b_reset_, &b_retour_choix_, &image_ecart_, &image_hauteur_, &image_zoom_, &image_dialogue_}) {
    hidden->set_visible(false);
  }
  for (forms::Button& b : photo_buttons_) b.set_visible(false);
  for (forms::Button& b : pad_buttons_) b.set_visible(false);
  for (forms::SpeedButton& b : speed_buttons_) b.set_enabled(true);
  for (forms::Image& thumbnail : thumbnails_) thumbnail.set_visible(true);
  gb_plus_moins_.set_visible(true);
  l_page_.set_visible(true);
}

void MainForm::fill_diagnostics() {
  module_.visu.fill(diagnostics_texts(module_.state.catalogue, module_.state.lensBox));
}

void MainForm::quit_clicked() {
  if (module_.exit.ask() == 0) return;
  if (clip::write_text(handle(), kExitCancelled)) module_.state.exit.answerLeft = true;
  close();
}

BOOL CALLBACK MainForm::preview_keys_of(HWND child, LPARAM self) {
  if (forms::Window* control = forms::Window::from_handle(child)) {
    auto* form = reinterpret_cast<MainForm*>(self);
    control->on_key_down = [form](const forms::KeyEvent& e) { form->key_pressed(e); };
  }
  return TRUE;
}

void MainForm::key_pressed(const forms::KeyEvent& e) {
  // Escape leaves like any other way of closing: with "annule".
  if (e.key == VK_ESCAPE) close();
  // Tab moves the focus from button to button, also to the brand page
  // buttons below the visible area, which nothing else reaches.
  if (e.key == VK_TAB) move_focus(e.shift);
}

void MainForm::move_focus(bool backwards) {
  HWND current = GetFocus();
  if (!IsChild(handle(), current)) current = nullptr;
  if (HWND next = GetNextDlgTabItem(handle(), current, backwards ? TRUE : FALSE)) SetFocus(next);
}

}  // namespace rudevi
