/*
 * Connects the form's catalogue controls to a CatalogueBrowser. Each handler calls one browser
 * operation, renders the browser's view onto the controls, then shows the operation's report and
 * refreshes the diagnostics if asked. open_catalogue must run first: until a browser exists, every
 * handler returns at once. A thumbnail click passes its lens stem and brand name to the fitting
 * controller. The fitting's mode changes switch the browser between its choice and adjustment
 * layouts.
 */
#include "drilledlens/catalogue_controller_win.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"
#include "common/win/message_box.h"
#include "drilledlens/catalogue.h"
#include "drilledlens/lens_fitting.h"

namespace rudevi {

CatalogueController::CatalogueController(MainForm& form, Module& module, FittingController& fitting)
    : form_(form), module_(module), fitting_(fitting), state_(module.state().catalogue) {
  // The handlers capture this, so the controller must stay alive and in place for as long as the
  // form can fire them.
  for (std::size_t i = 0; i < form_.speed_buttons.size(); ++i) {
    form_.speed_buttons[i].on_click = [this, i] { SpeedButtonClick(static_cast<int>(i)); };
  }
  for (std::size_t j = 0; j < form_.thumbnails.size(); ++j) {
    form_.thumbnails[j].on_click = [this, j] { ImageClick(static_cast<int>(j)); };
  }
  form_.b_decal_droite.on_click = [this] { BDecalDroiteClick(); };
  form_.b_decal_gauche.on_click = [this] { BDecalGaucheClick(); };
  form_.b_plus.on_click = [this] { BPlusClick(); };
  form_.b_moins.on_click = [this] { BMoinsClick(); };
  form_.b_zuveva.on_click = [this] { BZuvevaClick(); };
  fitting_.on_mode_change = [this](bool adjust) { follow_mode(adjust); };
}

void CatalogueController::open_catalogue() {
  const ModuleState& state = module_.state();
  // The file is opened first because reading the brand names and building the browser both use it;
  // the browser keeps a reference to *file_.
  file_.emplace(catalogue_path(state.call.chainShopMode));
  start_brand_browsing(*file_, state, state_);
  browser_.emplace(state_, state.brands, state.call, *file_);
}

void CatalogueController::ShowBrandCaptions() {
  if (!browser_) return;
  browser_->show_brand_captions();
  render(false);
}

void CatalogueController::ShowLensPage(int shape) {
  if (!browser_) return;
  const SearchState& search = module_.state().search;
  browser_->show_lens_page(shape, search.HitList, search.highlightHits != 0);
  render(true);
}

void CatalogueController::SpeedButtonClick(int index) {
  if (!browser_) return;
  const SearchState& search = module_.state().search;
  // This is read before the click because a brand click switches browseState to 1, and that click
  // must not reload the thumbnails.
  const bool shapes_shown = state_.browseState == 1;
  const BrowserEffect effect = browser_->speed_button_click(index, search.HitList, search.highlightHits != 0);
  // A shape click displays a page of thumbnails.
  render(shapes_shown);
  finish(effect);
}

void CatalogueController::BDecalDroiteClick() {
  if (!browser_) return;
  browser_->decal_droite_click();
  render(false);
}

void CatalogueController::BDecalGaucheClick() {
  if (!browser_) return;
  browser_->decal_gauche_click();
  render(false);
}

void CatalogueController::BPlusClick() {
  if (!browser_) return;
  const SearchState& search = module_.state().search;
  const BrowserEffect effect = browser_->plus_click(search.HitList, search.highlightHits != 0);
  render(true);
  finish(effect);
}

void CatalogueController::BMoinsClick() {
  if (!browser_) return;
  const SearchState& search = module_.state().search;
  const BrowserEffect effect = browser_->moins_click(search.HitList, search.highlightHits != 0);
  render(true);
  finish(effect);
}

void CatalogueController::BZuvevaClick() {
  if (!browser_) return;
  browser_->zuveva_click();
  render(false);
}

void CatalogueController::ImageClick(int index) {
  // The file is needed here to read the brand name of the current section.
  if (!browser_ || !file_) return;
  const std::optional<std::string> stem = browser_->thumbnail_click(index);
  if (!stem) return;
  // The adjustment mode offers the memorisation once a thumbnail was
  // clicked, whether its lens could be fitted or not.
  module_.state().fitting.photoButtonsAllowed = true;
  // The brand name comes from the current brand's section, or kDefaultBrandName when the file has
  // none.
  fitting_.FitLens(*stem, file_->read_string(state_.currentSection, "nom marque", kDefaultBrandName));
}

void CatalogueController::follow_mode(bool adjust) {
  if (!browser_) return;
  if (adjust) {
    browser_->enter_adjust_mode();
  } else {
    browser_->return_to_choice_mode();
  }
  // Thumbnails are not reloaded: a mode change only shows, hides and enables them.
  render(false);
}

void CatalogueController::finish(const BrowserEffect& effect) {
  // The message is shown before the diagnostics refresh.
  if (!effect.report.empty()) win::message_box(effect.report);
  if (effect.refresh_diagnostics) module_.fill_diagnostics();
}

void CatalogueController::render(bool reload_thumbnails) {
  const BrowserView& view = browser_->view();
  for (std::size_t i = 0; i < form_.speed_buttons.size(); ++i) {
    forms::SpeedButton& button = form_.speed_buttons[i];
    const SpeedButtonView& b = view.speed_buttons[i];
    // Caption and glyph are set only when they change. shown_glyphs_ remembers the path each
    // button shows, so an unchanged glyph file is not loaded again.
    if (button.caption() != b.caption) button.set_caption(b.caption);
    if (shown_glyphs_[i] != b.glyph) {
      // A glyph that cannot be read leaves the button without one.
      button.set_glyph(b.glyph.empty() ? win::Bitmap() : forms::load_bmp_file(b.glyph));
      shown_glyphs_[i] = b.glyph;
    }
    button.set_enabled(b.enabled);
  }
  form_.b_zuveva.set_enabled(view.zuveva_enabled);
  form_.b_decal_droite.set_enabled(view.decal_droite_enabled);
  form_.b_decal_gauche.set_enabled(view.decal_gauche_enabled);
  for (std::size_t j = 0; j < form_.thumbnails.size(); ++j) {
    // Without a reload only the enabled and visible states change; the pictures stay as last
    // loaded.
    if (reload_thumbnails) show_thumbnail(j, view.thumbnails[j]);
    form_.thumbnails[j].set_enabled(view.thumbnails[j].enabled);
    form_.thumbnails[j].set_visible(view.thumbnails[j].visible);
  }
  form_.gb_plus_moins.set_visible(view.page_group_visible);
  // LPage is made visible together with the group, but this method never hides it.
  if (view.page_group_visible) form_.l_page.set_visible(true);
  if (form_.l_page.caption() != view.page_label) form_.l_page.set_caption(view.page_label);
  form_.b_plus.set_enabled(view.plus_enabled);
  form_.b_moins.set_enabled(view.moins_enabled);
}

void CatalogueController::show_thumbnail(std::size_t j, const ThumbnailView& view) {
  forms::Image& thumbnail = form_.thumbnails[j];
  // Hidden thumbnails keep the picture they had.
  if (!view.enabled) return;
  // An empty path, which comes from a refused stem, gives an empty bitmap, so the thumbnail is
  // cleared.
  win::Bitmap picture = view.picture.empty() ? win::Bitmap() : forms::load_bmp_file(view.picture);
  // The frame is drawn into the loaded bitmap itself, as three nested red rectangles, before the
  // bitmap is moved into the thumbnail.
  if (picture && view.framed) {
    forms::BitmapCanvas canvas(picture.get());
    if (canvas) {
      forms::PenGuard red(canvas.dc(), RGB(255, 0, 0));
      for (const OutlineRect& r : kHitFrameOutlines) Rectangle(canvas.dc(), r.left, r.top, r.right, r.bottom);
    }
  }
  thumbnail.set_picture(std::move(picture));
}

}  // namespace rudevi
