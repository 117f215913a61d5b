// The lens catalogue browser: the brand and shape buttons (SpeedButton1 to
// SpeedButton8), back to the brands (BZuveva), the brand pages
// (BDecalDroite, BDecalGauche), the thumbnails (Image1 to Image4) and the
// lens pages (GBPlusMoins: LPage, BMoins, BPlus). Its state is the
// catalogue file and the browser's values (ModuleState::catalogue), kept
// by the browser (catalogue_browser.h), whose view this controller renders
// after each click; a thumbnail click hands its lens to the fitting. The
// catalogue's controls follow the fitting's two modes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/ini_file.h"
#include "drilledlens/catalogue_browser.h"
#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

class CatalogueController {
 public:
  CatalogueController(MainForm& form, Module& module, FittingController& fitting);
  CatalogueController(const CatalogueController&) = delete;
  CatalogueController& operator=(const CatalogueController&) = delete;

  // The creation's catalogue steps: the file of the call's mode opened, the
  // brand names read, the browser in its brand state on the first page.
  void open_catalogue();
  // BZuveva disabled; each speed button without glyph, captioned with the
  // brand name of its tag.
  void ShowBrandCaptions();
  // The thumbnails of shape `shape`'s current page, search hits framed in
  // red while the search's highlightHits is set; a number that names no
  // shape hides and disables the four thumbnails. The search calls it after
  // each search.
  void ShowLensPage(int shape);

  // The catalogue file; null before open_catalogue().
  const ini::File* catalogue_file() const { return file_ ? &*file_ : nullptr; }

  // The handlers, bound to their controls in the constructor. `index` is
  // 0 for SpeedButton1 and Image1.
  void SpeedButtonClick(int index);
  void BDecalDroiteClick();
  void BDecalGaucheClick();
  void BPlusClick();
  void BMoinsClick();
  void BZuvevaClick();
  void ImageClick(int index);

 private:
  // After an operation: its message once, the diagnostics when asked.
  void finish(const BrowserEffect& effect);
  // The controls as the browser's view says; the thumbnails' pictures are
  // read again (and framed) when `reload_thumbnails`.
  void render(bool reload_thumbnails);
  void show_thumbnail(std::size_t j, const ThumbnailView& view);
  void follow_mode(bool adjust);

  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
  CatalogueState& state_;
  std::optional<ini::File> file_;
  std::optional<CatalogueBrowser> browser_;
  // The glyph files the speed buttons show.
  std::array<std::string, kSpeedButtonCount> shown_glyphs_;
};

}  // namespace rudevi
