// The lens search: BSelect (the selection form, whose OK runs the search)
// and BPrecision (a step of the precision, then the search again with the
// committed criteria). Its state is the search's criteria, its HitList and
// highlightHits (ModuleState::search); after a search that found
// something the catalogue shows its page again, framing the hits.
#pragma once

#include <functional>

#include "common/forms/event.h"
#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/module_win.h"

namespace rudevi {

// The catalogue's page display (ShowLensPage) for a shape number.
using LensPageDisplay = std::function<void(int shape)>;

class SearchController {
 public:
  // `fitting` gives the pictures the selection form shows.
  SearchController(MainForm& form, Module& module, FittingController& fitting, LensPageDisplay show_lens_page);
  SearchController(const SearchController&) = delete;
  SearchController& operator=(const SearchController&) = delete;

  // BSelect's caption in the call's language; kept as laid out for an
  // index outside 0 to 4.
  void apply_language();

  void BSelectClick();
  void BPrecisionMouseDown(const forms::MouseEvent& e);
  // The search with the committed criteria, the table read afresh.
  void SearchNewGlass();

 private:
  // ShowLensPage for the number that BSelect and BPrecision stand for (their
  // tag 0 less the brand offset): it names no shape, so the page empties
  // and the hits are framed when a shape page is next opened.
  void show_lens_page();
  void load_precision_glyph();

  MainForm& form_;
  Module& module_;
  FittingController& fitting_;
  LensPageDisplay show_lens_page_;
};

}  // namespace rudevi
