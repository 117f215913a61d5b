// The lens catalogue browser: brand, then shape, then one lens among the
// thumbnails of the shape, four to a page. The browser keeps the
// catalogue's state (CatalogueState of the module) and a view model of its
// controls, which the form renders after each operation:
//   - SpeedButton1 to SpeedButton8: caption and glyph file (brands or
//     shapes), enabled in the choice mode;
//   - BZuveva, BDecalDroite, BDecalGauche: enabled states;
//   - Image1 to Image4: visible, enabled, thumbnail file, red frame;
//   - GBPlusMoins with LPage, BPlus and BMoins.
// Every value comes from the catalogue file at the moment it is needed.
// A count or shape type that is not a whole number (or a lens count that is
// not a number, at a shape click) counts as 0; the operation completes and
// returns one message naming the first such value, for the form to show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini_file.h"
#include "drilledlens/call_state.h"
#include "drilledlens/module_state.h"

namespace rudevi {

inline constexpr int kSpeedButtonCount = 8;
inline constexpr int kThumbnailCount = 4;
// The glyph of a shape button without shape.
inline constexpr char kEmptyShapeGlyph[] = "..\\IMAGES\\vide.bmp";

struct SpeedButtonView {
  std::string caption;
  std::string glyph;  // path of the glyph file; empty: no glyph
  bool enabled = true;
};

struct ThumbnailView {
  bool visible = true;
  bool enabled = false;
  std::string stem;     // the lens it shows, as the catalogue names it
  std::string picture;  // path of the thumbnail file; empty: no picture (refused stem)
  bool framed = false;  // a search hit: the red frame is drawn on the picture
};

struct BrowserView {
  std::array<SpeedButtonView, kSpeedButtonCount> speed_buttons;
  bool zuveva_enabled = false;
  bool decal_droite_enabled = true;
  bool decal_gauche_enabled = false;
  std::array<ThumbnailView, kThumbnailCount> thumbnails;
  bool page_group_visible = true;  // GBPlusMoins and LPage
  std::string page_label;          // LPage
  bool plus_enabled = false;
  bool moins_enabled = false;
};

// The frame of a search hit: three red outlines one pixel wide, as left,
// top, right, bottom with the right and bottom edges excluded, which make a
// border three pixels wide on the 153 x 73 thumbnail.
struct OutlineRect {
  int left, top, right, bottom;
};
inline constexpr std::array<OutlineRect, 3> kHitFrameOutlines{{{0, 0, 153, 73}, {1, 1, 152, 72}, {2, 2, 151, 71}}};

// A stem is a search hit when its upper-cased, trimmed text equals one of
// the trimmed hits exactly (a hit in lower case matches nothing).
bool is_search_hit(std::string_view stem, const std::vector<std::string>& hits);

// What an operation asks of the form besides rendering the view.
struct BrowserEffect {
  std::string report;  // a message to show once; empty when none
  bool refresh_diagnostics = false;
};

class CatalogueBrowser {
 public:
  // The browser on the first brand page, brand names read already
  // (start_brand_browsing). The references must outlive the browser; the
  // call's language is read when a page label is set.
  CatalogueBrowser(CatalogueState& state, const BrandLimits& brands, const CallState& call, const ini::File& catalogue);

  const BrowserView& view() const { return view_; }
  const CatalogueState& state() const { return state_; }
  // Tag of SpeedButton1 to SpeedButton8 (index 0 to 7): 1 to 8 plus the
  // brand offset.
  int speed_button_tag(int index) const;

  // BZuveva disabled; every speed button without glyph, captioned with the
  // brand name of its tag.
  void show_brand_captions();

  // SpeedButton1Click to SpeedButton8Click (index 0 to 7): nothing for a
  // button without caption; otherwise the brand click or the shape click.
  // `hits` and `highlight` are the search's, for the page display.
  BrowserEffect speed_button_click(int index, const std::vector<std::string>& hits, bool highlight);

  // Next and previous brand page.
  void decal_droite_click();
  void decal_gauche_click();

  // Next and previous thumbnail page.
  BrowserEffect plus_click(const std::vector<std::string>& hits, bool highlight);
  BrowserEffect moins_click(const std::vector<std::string>& hits, bool highlight);

  // Back to the brands; the thumbnails and page buttons stay as they are.
  void zuveva_click();

  // Displays the current page of a shape; a shape outside 1 to 8 has no
  // lenses and shows no thumbnail. The search calls it too.
  void show_lens_page(int shape, const std::vector<std::string>& hits, bool highlight);

  // Image1Click to Image4Click (index 0 to 3): the stem to fit, or nothing
  // when the thumbnail cannot be clicked.
  std::optional<std::string> thumbnail_click(int index) const;

  // The adjustment mode hides the catalogue and disables BZuveva; the
  // choice mode shows it again, the thumbnails as the last page display
  // left them, and BZuveva enabled while shapes are on the buttons.
  void enter_adjust_mode();
  void return_to_choice_mode();

 private:
  BrowserEffect brand_click(int tag);
  BrowserEffect shape_click(int tag, const std::vector<std::string>& hits, bool highlight);
  void set_choice_layout(bool choice);
  void set_page_label(int page);
  void show_brand_page_captions();

  CatalogueState& state_;
  const BrandLimits& brands_;
  const CallState& call_;
  const ini::File& catalogue_;
  BrowserView view_;
  bool choice_mode_ = true;
  // Thumbnails that the last page display showed.
  std::array<bool, kThumbnailCount> on_page_{true, true, true, true};
};

}  // namespace rudevi
