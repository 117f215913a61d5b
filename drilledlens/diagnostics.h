// The diagnostics panel's texts: the catalogue's page arithmetic and the
// lens pair's size, as the panel shows them.
#pragma once

#include <array>
#include <string>

#include "drilledlens/module_state.h"

namespace rudevi {

struct DiagnosticsTexts {
  // Label1 to Label4.
  std::array<std::string, 4> captions;
  // Edit1 to Edit7: current page, lens count of the current shape, visible
  // thumbnails, page count, height-to-width ratio, width, height.
  std::array<std::string, 7> values;
};

DiagnosticsTexts diagnostics_texts(const CatalogueState& catalogue, const LensBox& box);

}  // namespace rudevi
