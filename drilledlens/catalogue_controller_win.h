// The lens catalogue browser: the brand and shape buttons (SpeedButton1 to
// SpeedButton8), back to the brands (BZuveva), the brand pages
// (BDecalDroite, BDecalGauche), the thumbnails (Image1 to Image4) and the
// lens pages (GBPlusMoins: LPage, BMoins, BPlus). Its state is the
// catalogue file and the browser's values (ModuleState::catalogue); a
// thumbnail click hands its lens to the fitting.
//
// Built so far: the catalogue file opened and the brand captions. Empty
// places, bound here as they come: SpeedButton1Click to SpeedButton8Click,
// BZuvevaClick, BDecalDroiteClick, BDecalGaucheClick, BPlusClick,
// BMoinsClick, ShowLensPage (which the search calls too), and Image1Click
// to Image4Click (the fitting's FitLens).
#pragma once

#include <optional>

#include "common/ini_file.h"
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

 private:
  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
  CatalogueState& state_;
  std::optional<ini::File> file_;
};

}  // namespace rudevi
