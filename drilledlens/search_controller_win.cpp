/*
 * Wires BSelect and BPrecision on the main form to the lens search held in the module state.
 * BSelect runs the modal selection form, then enables BPrecision and refreshes its glyph.
 * BPrecision steps the precision and searches again with the table reopened. Either path calls the
 * page display only when the search state calls for it, and a null display function makes that
 * call do nothing.
 */
#include "drilledlens/search_controller_win.h"

#include <utility>

#include "common/forms/win/wait_cursor.h"
#include "common/win/message_box.h"
#include "drilledlens/module_texts.h"
#include "drilledlens/precision_glyph_win.h"
#include "drilledlens/selection_form_win.h"
#include "drilledlens/selection_session.h"

namespace rudevi {

SearchController::SearchController(MainForm& form, Module& module, FittingController& fitting,
                                   LensPageDisplay show_lens_page)
    : form_(form), module_(module), fitting_(fitting), show_lens_page_(std::move(show_lens_page)) {
  form_.b_select.on_click = [this] { BSelectClick(); };
  form_.b_precision.on_mouse_down = [this](const forms::MouseEvent& e) { BPrecisionMouseDown(e); };
}

void SearchController::apply_language() {
  if (const auto captions = entry_captions(module_.state().call.languageIndex)) {
    form_.b_select.set_caption(captions->select);
  }
}

void SearchController::BSelectClick() {
  {
    // Scoped so that the form, with its picture copies, is destroyed and the pointer is shown
    // again by its destructor before BPrecision is touched.
    SelectionForm selection(module_, fitting_.composite_picture(), fitting_.clean_face());
    if (selection.create_controls()) selection.show_modal();
  }
  form_.b_precision.set_enabled(true);
  load_precision_glyph();
  // A selection that finds nothing (or was cancelled) leaves the earlier hits.
  if (selection_closed(module_.state().search)) show_lens_page();
}

void SearchController::BPrecisionMouseDown(const forms::MouseEvent& e) {
  SearchState& search = module_.state().search;
  // The left button steps one way and any other button steps the other, through step_precision.
  search.criteria.Precision = step_precision(search.criteria.Precision, e.button == forms::MouseButton::Left);
  load_precision_glyph();
  SearchNewGlass();
  // Only a highlightHits of exactly 1 shows the page again.
  if (search.highlightHits == 1) show_lens_page();
}

void SearchController::SearchNewGlass() {
  const SelectionTable table = open_selection_table();
  // A table that is not Open is reported, yet the search still runs with it.
  if (table.status != TableStatus::Open) win::message_box(table_problem_message(table.status));
  forms::WaitCursor wait(form_);
  search_again(module_.state().search, table, module_.state().call.chainShopMode);
}

void SearchController::show_lens_page() {
  // Example: a brand offset of 3 asks for page -3.
  if (show_lens_page_) show_lens_page_(0 - module_.state().catalogue.brandOffset);
}

void SearchController::load_precision_glyph() {
  const forms::Rect b = form_.b_precision.bounds();
  // The glyph is inset 10 by 8 pixels from the button; e.g. an 81x33 button gets a 71x25 glyph.
  form_.b_precision.set_glyph(
      rudevi::load_precision_glyph(module_.state().search.criteria.Precision, {b.width - 10, b.height - 8}));
}

}  // namespace rudevi
