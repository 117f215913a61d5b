/*
 * Fills the diagnostics panel's texts: four fixed captions, and seven values in Edit1 to Edit7
 * order, the integers formatted plainly and the aspect ratio through format_general with 15 and a
 * comma.
 */
#include "drilledlens/diagnostics.h"

#include "common/float_text.h"
#include "common/number_text.h"
#include "drilledlens/module_texts.h"

namespace rudevi {

DiagnosticsTexts diagnostics_texts(const CatalogueState& catalogue, const LensBox& box) {
  using numtext::format_int;
  DiagnosticsTexts t;
  t.captions = {kDiagPageCaption, kDiagLensCountCaption, kDiagVisibleCaption, kDiagPageCountCaption};
  t.values = {format_int(catalogue.currentPage),
              format_int(catalogue.current_lens_count()),
              format_int(catalogue.visibleCount),
              format_int(catalogue.pageCount),
              numtext::format_general(box.aspect, 15, ','),
              format_int(box.width),
              format_int(box.height)};
  return t;
}

}  // namespace rudevi
