/*
 * Runs the catalogue browser on CatalogueState in two browse states. In state 0 the eight speed
 * buttons show brand names from the page chosen by brandOffset; in state 1 they show the shapes of
 * the brand last clicked. A brand click reads shape counts and glyph names from the brand's
 * section, a shape click reads the lens count and derives the page count, and show_lens_page reads
 * the stems of the current page into the thumbnails. Each operation changes only the view model
 * and CatalogueState, and returns a report for the caller to show.
 */
#include "drilledlens/catalogue_browser.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "common/ansi_text.h"
#include "common/number_text.h"
#include "drilledlens/catalogue.h"
#include "drilledlens/catalogue_names.h"

namespace rudevi {
namespace {

using numtext::format_int;

// Lens and page counts are kept in 16 bits; a count outside this range is
// refused like a text that is not a number.
constexpr int kMaxLensCount = 0xFFFF;

// Without the characters up to the blank at both ends.
std::string_view trimmed(std::string_view text) {
  // Every character up to and including the blank (0x20) is dropped, tabs and other control
  // characters as well as spaces. A text that is all blanks becomes empty.
  std::size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return text.substr(begin, end - begin);
}

// Reads the numbers of one click from the catalogue; a value that is not a
// number, or out of range, counts as 0 and the first one is reported.
class ValueReader {
 public:
  ValueReader(const ini::File& file, std::string section) : file_(file), section_(std::move(section)) {}

  std::string text(std::string_view key, std::string_view default_text) const {
    return file_.read_string(section_, key, default_text);
  }

  // Returns the value only when the text parses as an int within low to high. Otherwise the key
  // and text are reported and 0 is returned, so the caller gets a number either way.
  int whole_number(std::string_view key, std::string_view default_text, long long low, long long high) {
    const std::string value = text(key, default_text);
    int n = 0;
    if (numtext::parse_int_exact(value, n) && n >= low && n <= high) return n;
    refuse(key, value);
    return 0;
  }

  // The same rule for a decimal value; infinities and NaN are refused along with values outside
  // low to high.
  double decimal_number(std::string_view key, std::string_view default_text, double low, double high) {
    const std::string value = text(key, default_text);
    double v = 0.0;
    if (numtext::parse_double_exact(value, v) && std::isfinite(v) && v >= low && v <= high) return v;
    refuse(key, value);
    return 0.0;
  }

  const std::string& report() const { return report_; }

 private:
  void refuse(std::string_view key, std::string_view value) {
    // Only the first refused value of an operation is reported; later ones still count as 0,
    // without a message.
    if (!report_.empty()) return;
    constexpr std::size_t kShownLength = 60;
    // A long value is cut to 60 characters and marked with "..." so the message stays short.
    std::string shown(value.substr(0, kShownLength));
    if (value.size() > kShownLength) shown += "...";
    report_ = "Valeur incorrecte dans le catalogue : [" + section_ + "] " + std::string(ansi::trim_blanks(key)) +
              " = '" + shown +
              "', compt\xE9"
              "e comme 0.";
  }

  const ini::File& file_;
  std::string section_;
  std::string report_;
};

// shape_key("image forme ", 3) gives "image forme 3".
std::string shape_key(const char* prefix, int k) { return prefix + format_int(k); }

}  // namespace

bool is_search_hit(std::string_view stem, const std::vector<std::string>& hits) {
  const std::string upper = ansi::to_upper(trimmed(stem));
  for (const std::string& hit : hits) {
    if (trimmed(hit) == upper) return true;
  }
  return false;
}

CatalogueBrowser::CatalogueBrowser(CatalogueState& state, const BrandLimits& brands, const CallState& call,
                                   const ini::File& catalogue)
    : state_(state), brands_(brands), call_(call), catalogue_(catalogue) {
  set_choice_layout(true);
  show_brand_captions();
}

// With brandOffset 8, SpeedButton1 (index 0) has tag 9 and SpeedButton8 has tag 16.
int CatalogueBrowser::speed_button_tag(int index) const { return index + 1 + state_.brandOffset; }

void CatalogueBrowser::show_brand_captions() {
  view_.zuveva_enabled = false;
  for (int i = 0; i < kSpeedButtonCount; ++i) {
    SpeedButtonView& b = view_.speed_buttons[static_cast<std::size_t>(i)];
    // Clearing the glyph removes any shape picture left over from browse state 1.
    b.glyph.clear();
    b.caption = brand_caption(state_, speed_button_tag(i));
  }
}

void CatalogueBrowser::show_brand_page_captions() {
  for (int i = 0; i < kSpeedButtonCount; ++i) {
    const int tag = speed_button_tag(i);
    // Tags past lastBrand get an empty caption, which makes their buttons do nothing when clicked.
    // show_brand_captions does not apply this limit.
    view_.speed_buttons[static_cast<std::size_t>(i)].caption =
        tag <= brands_.lastBrand ? brand_caption(state_, tag) : std::string();
  }
}

void CatalogueBrowser::decal_droite_click() {
  if (!view_.decal_droite_enabled) return;
  state_.brandOffset += kSpeedButtonCount;
  show_brand_page_captions();
  // With offset 8 the buttons show tags 9 to 16. If lastBrand is 17 the next page stays reachable;
  // if it is 16 it does not.
  view_.decal_droite_enabled = speed_button_tag(kSpeedButtonCount - 1) < brands_.lastBrand;
  view_.decal_gauche_enabled = true;
}

void CatalogueBrowser::decal_gauche_click() {
  if (!view_.decal_gauche_enabled) return;
  state_.brandOffset -= kSpeedButtonCount;
  show_brand_page_captions();
  view_.decal_droite_enabled = true;
  // Going left stays possible until the page that starts at tag 1 is shown again.
  view_.decal_gauche_enabled = speed_button_tag(0) != 1;
}

BrowserEffect CatalogueBrowser::speed_button_click(int index, const std::vector<std::string>& hits, bool highlight) {
  if (index < 0 || index >= kSpeedButtonCount) return {};
  const SpeedButtonView& b = view_.speed_buttons[static_cast<std::size_t>(index)];
  if (!b.enabled || b.caption.empty()) return {};
  const int tag = speed_button_tag(index);
  // browseState decides what the same button means: a brand in state 0, a shape in state 1.
  return state_.browseState == 0 ? brand_click(tag) : shape_click(tag, hits, highlight);
}

BrowserEffect CatalogueBrowser::brand_click(int tag) {
  // A tag at or past brandLimit is not a brand that can be opened, so the click does nothing.
  if (tag >= brands_.brandLimit) return {};

  // Everything is read and checked before anything changes.
  const std::string section = brand_section(tag);
  ValueReader reader(catalogue_, section);
  // The count must fit in 16 signed bits because it is stored in the int16 shapeCount.
  const int shapes = reader.whole_number("nombre de formes ", "0", INT16_MIN, INT16_MAX);
  std::array<std::uint16_t, 9> counts{};
  std::array<SpeedButtonView, kSpeedButtonCount> buttons = view_.speed_buttons;
  // Any nonzero count, even one outside 1 to 8, blanks every button and gives it the empty-shape
  // glyph. With a count of 0 the brand captions stay, yet the browser still enters the shape
  // state.
  if (shapes != 0) {
    for (SpeedButtonView& button : buttons) {
      button.caption.clear();
      button.glyph = kEmptyShapeGlyph;
    }
  }
  if (shapes >= 1 && shapes <= kSpeedButtonCount) {
    // Shape k fills button k-1 and lensCounts[k]; index 0 of the nine counts is unused. The
    // default texts are not numbers, so a missing count or type is reported as refused.
    for (int k = shapes; k >= 1; --k) {
      const std::string error = "ERREUR" + format_int(k) + " majspeedbutton ";
      const int count = reader.whole_number(shape_key("nombre de verres forme ", k), error + "1", 0, kMaxLensCount);
      counts[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(count);
      SpeedButtonView& button = buttons[static_cast<std::size_t>(k - 1)];
      // Twelve lenses under shape 3 give SpeedButton3 the caption "[12]".
      button.caption = "[" + format_int(count) + "]";
      // A refused name leaves the button without glyph.
      button.glyph = glyph_path(reader.text(shape_key("image forme ", k), error + "2")).value_or(std::string());
      // The type has no further use, but must be a number.
      reader.whole_number(shape_key("type forme ", k), "0", INT_MIN, INT_MAX);
    }
  }

  // The page buttons' states are saved for zuveva_click to restore. Both buttons are then
  // disabled, so brandOffset cannot change while shapes are shown.
  state_.savedDecalDroiteEnabled = view_.decal_droite_enabled;
  state_.savedDecalGaucheEnabled = view_.decal_gauche_enabled;
  state_.currentBrand = static_cast<std::uint16_t>(tag);
  state_.currentSection = section;
  state_.shapeCount = static_cast<std::int16_t>(shapes);
  state_.lensCounts = counts;
  view_.speed_buttons = std::move(buttons);
  view_.zuveva_enabled = true;
  state_.currentPage = 1;
  state_.browseState = 1;
  view_.decal_droite_enabled = false;
  view_.decal_gauche_enabled = false;
  // A brand click asks for no diagnostics refresh; only the report is returned.
  return {reader.report(), false};
}

void CatalogueBrowser::set_page_label(int page) {
  const int language = call_.languageIndex;
  // Languages 0 to 3 share the label "Page" and 4 uses "Pagina". Any other index leaves the label
  // unchanged.
  if (language >= 0 && language <= 3) {
    view_.page_label = "Page " + format_int(page);
  } else if (language == 4) {
    view_.page_label = "Pagina " + format_int(page);
  }
}

BrowserEffect CatalogueBrowser::shape_click(int tag, const std::vector<std::string>& hits, bool highlight) {
  // The label shows the first page even for a button without shape.
  set_page_label(1);

  // The tag already includes brandOffset, so k is the button's own number, 1 for SpeedButton1.
  const int k = static_cast<std::int16_t>(tag - state_.brandOffset);
  if (k > state_.shapeCount) return {};
  ValueReader reader(catalogue_, state_.currentSection);
  constexpr char kDefault[] = "type de forme dans clickspeedbutton";
  // The shape type is read only to check that it is a number; its value is not used.
  reader.whole_number(shape_key("type forme ", k), kDefault, INT_MIN, INT_MAX);
  const double lenses = reader.decimal_number(shape_key("nombre de verres forme ", k), kDefault, 0.0, kMaxLensCount);

  state_.currentPage = 1;
  // Four lenses fit on a page, rounded up. Nine lenses give ceil(2.25) = 3 pages; 0 lenses give 0
  // pages.
  state_.pageCount = static_cast<std::uint16_t>(std::ceil(lenses * 0.25));
  show_lens_page(k, hits, highlight);
  // BPlus is enabled only when a second page exists; BMoins starts disabled on page 1.
  view_.plus_enabled = state_.pageCount > 1;
  view_.moins_enabled = false;
  return {reader.report(), true};
}

void CatalogueBrowser::show_lens_page(int shape, const std::vector<std::string>& hits, bool highlight) {
  state_.currentShape = static_cast<std::uint16_t>(shape);
  const int n = state_.current_lens_count();
  const int page = state_.currentPage;
  // With four lenses or fewer, every page shows all of them. Otherwise page p shows what remains
  // after 4*(p-1) lenses, at most four; for example, 9 lenses on page 3 leave 1 visible.
  int visible = n <= kThumbnailCount ? n : n - kThumbnailCount * (page - 1);
  if (visible > kThumbnailCount) visible = kThumbnailCount;
  // A page past the last lens shows nothing.
  if (visible < 0) visible = 0;
  state_.visibleCount = static_cast<std::uint16_t>(visible);

  // All four thumbnails are reset first, so any past the visible count end hidden, disabled and
  // marked off the page.
  for (int j = 0; j < kThumbnailCount; ++j) {
    on_page_[static_cast<std::size_t>(j)] = false;
    view_.thumbnails[static_cast<std::size_t>(j)].visible = false;
    view_.thumbnails[static_cast<std::size_t>(j)].enabled = false;
  }
  // The thumbnails are filled from the last visible one down, so firstThumbStem ends as the stem
  // of the first thumbnail.
  for (int j = visible; j >= 1; --j) {
    ThumbnailView& t = view_.thumbnails[static_cast<std::size_t>(j - 1)];
    on_page_[static_cast<std::size_t>(j - 1)] = true;
    // In the adjustment mode the page is still filled but stays hidden until set_choice_layout
    // shows it.
    t.visible = choice_mode_;
    t.enabled = true;
    // Lens number in the catalogue: page 2, thumbnail 3 reads the key "forme <shape> nom 7".
    const int i = kThumbnailCount * (page - 1) + j;
    const std::string stem = catalogue_.read_string(
        state_.currentSection, "forme " + format_int(state_.currentShape) + " nom " + format_int(i), "ERREUR1");
    // A refused stem leaves the thumbnail empty; fitting it is refused too.
    const auto picture = thumbnail_path(stem);
    t.stem = stem;
    t.picture = picture.value_or(std::string());
    // The frame needs a picture, highlighting switched on, and a match among the search hits.
    t.framed = picture && highlight && is_search_hit(stem, hits);
    // thumbStems is indexed from 1 here, and thumbnail_click follows this with index + 1.
    state_.thumbStems[static_cast<std::size_t>(j)] = stem;
    state_.firstThumbStem = stem;
  }
}

BrowserEffect CatalogueBrowser::plus_click(const std::vector<std::string>& hits, bool highlight) {
  // The click is ignored while the page group is hidden. The UINT16_MAX check keeps currentPage
  // from wrapping.
  if (!view_.plus_enabled || !view_.page_group_visible || state_.currentPage == UINT16_MAX) return {};
  ++state_.currentPage;
  // BPlus turns off on reaching the last page; with 3 pages it is disabled once page 3 is shown.
  view_.plus_enabled = state_.currentPage != state_.pageCount;
  view_.moins_enabled = true;
  set_page_label(state_.currentPage);
  show_lens_page(state_.currentShape, hits, highlight);
  return {std::string(), true};
}

BrowserEffect CatalogueBrowser::moins_click(const std::vector<std::string>& hits, bool highlight) {
  if (!view_.moins_enabled || !view_.page_group_visible || state_.currentPage <= 1) return {};
  --state_.currentPage;
  // BMoins turns off on page 1, and BPlus comes back whenever there is more than one page.
  view_.moins_enabled = state_.currentPage != 1;
  view_.plus_enabled = state_.pageCount > 1;
  set_page_label(state_.currentPage);
  show_lens_page(state_.currentShape, hits, highlight);
  return {std::string(), true};
}

void CatalogueBrowser::zuveva_click() {
  if (!view_.zuveva_enabled) return;
  show_brand_captions();
  // The page-button states saved at the brand click are restored. The captions return to the same
  // brand page because brandOffset did not change.
  view_.decal_droite_enabled = state_.savedDecalDroiteEnabled;
  view_.decal_gauche_enabled = state_.savedDecalGaucheEnabled;
  state_.browseState = 0;
}

std::optional<std::string> CatalogueBrowser::thumbnail_click(int index) const {
  if (index < 0 || index >= kThumbnailCount) return std::nullopt;
  const ThumbnailView& t = view_.thumbnails[static_cast<std::size_t>(index)];
  if (!t.visible || !t.enabled) return std::nullopt;
  // Index 0 maps to thumbStems[1], the slot show_lens_page filled for Image1.
  return state_.thumbStems[static_cast<std::size_t>(index + 1)];
}

void CatalogueBrowser::set_choice_layout(bool choice) {
  choice_mode_ = choice;
  // The speed buttons and the page group follow the mode. A thumbnail becomes visible only if the
  // last page display put it on the page.
  for (SpeedButtonView& b : view_.speed_buttons) b.enabled = choice;
  for (int j = 0; j < kThumbnailCount; ++j) {
    view_.thumbnails[static_cast<std::size_t>(j)].visible = choice && on_page_[static_cast<std::size_t>(j)];
  }
  view_.page_group_visible = choice;
}

void CatalogueBrowser::enter_adjust_mode() {
  view_.zuveva_enabled = false;
  set_choice_layout(false);
}

void CatalogueBrowser::return_to_choice_mode() {
  set_choice_layout(true);
  // Back to the brands makes sense only while shapes are on the buttons.
  view_.zuveva_enabled = state_.browseState == 1;
}

}  // namespace rudevi
