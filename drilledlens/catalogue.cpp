/*
 * Builds the catalogue file path for the call's mode and fills the brand-name table when browsing
 * starts. The browser later reads its button captions from that table by speed-button tag.
 */
#include "drilledlens/catalogue.h"

#include "common/number_text.h"

namespace rudevi {

std::string catalogue_path(bool chainShopMode) { return chainShopMode ? ".\\verres.ini" : ".\\verresqmx.ini"; }

std::string brand_section(int brand) { return "ZUVEVA " + numtext::format_int(brand); }

void start_brand_browsing(const ini::File& catalogue, const ModuleState& state, CatalogueState& out) {
  // Brands 6, 8 and 9 are never read: their buttons stay without caption.
  static constexpr int kAlways[] = {1, 2, 3, 4, 5, 7};
  // A name goes into the slot of its own brand number, so brand 12 is stored at index 12.
  auto read_name = [&](int brand) {
    out.brandNames[static_cast<std::size_t>(brand)] =
        catalogue.read_string(brand_section(brand), "nom marque", "ERREUR" + numtext::format_int(brand));
  };
  for (int brand : kAlways) read_name(brand);
  if (state.call.chainShopMode) {
    for (int brand = 10; brand <= 17; ++brand) read_name(brand);
  }
  const int limit = state.brands.brandLimit;
  // Emptying the name at brandLimit leaves that button without caption, and speed_button_click
  // ignores such a button. A limit outside the table clears nothing.
  if (limit >= 0 && limit < kBrandNameCount) out.brandNames[static_cast<std::size_t>(limit)].clear();
  out.browseState = 0;
  out.brandOffset = 0;
}

std::string brand_caption(const CatalogueState& catalogue, int tag) {
  // Tags past the last brand page fall outside the table and get an empty caption.
  if (tag < 0 || tag >= kBrandNameCount) return {};
  return catalogue.brandNames[static_cast<std::size_t>(tag)];
}

}  // namespace rudevi
