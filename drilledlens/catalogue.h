// The lens catalogue file: an INI file in the working folder with one
// section per brand ("ZUVEVA 1", "ZUVEVA 12"), read value by value when
// needed; only the brand names stay in memory.
#pragma once

#include <string>

#include "common/ini_file.h"
#include "drilledlens/module_state.h"

namespace rudevi {

// ".\verres.ini" in chain-shop mode, ".\verresqmx.ini" otherwise.
std::string catalogue_path(bool chainShopMode);

// "ZUVEVA " followed by the brand number.
std::string brand_section(int brand);

// The brand names of brands 1 to 5 and 7 and, in chain-shop mode, 10 to 17
// ("ERREUR<n>" when the file lacks one); the entry at brandLimit is then
// emptied and the browser shows the first brand page.
void start_brand_browsing(const ini::File& catalogue, const ModuleState& state, CatalogueState& out);

// The caption of the speed button whose tag is `tag`: the brand name of
// that number, empty beyond the table.
std::string brand_caption(const CatalogueState& catalogue, int tag);

}  // namespace rudevi
