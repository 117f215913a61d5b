/*
 * Drives CatalogueBrowser over a small verres.ini that is written before each test. Browsing goes
 * from brand captions on eight speed buttons, through the shapes of a brand, to pages of four lens
 * thumbnails. open resets the module state with begin_call and loads the brand page with
 * start_brand_browsing; only then does it build the browser on that state's catalogue, brand
 * limits and call values. Each click returns a BrowserEffect: report holds the message about a bad
 * catalogue value, and refresh_diagnostics is set by the clicks that show a lens page. Several
 * tests rewrite the file between clicks, because values are read when a click needs them.
 */
#include "drilledlens/catalogue_browser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text_writer.h"
#include "drilledlens/catalogue.h"
#include "drilledlens/diagnostics.h"
#include "tests/support/temp_folder.h"

namespace {

using rudevi::CatalogueBrowser;

// An empty hit list for the clicks that take one. Those clicks also pass highlighting off, so
// framing plays no part in them.
const std::vector<std::string> kNoHits;

// Brands of the fixture catalogue, by the buttons of the first brand page:
// 1 a brand with three shapes (9, 4 and 12 lenses), 2 a count that is not
// a number and a glyph name leaving the folder, 3 nine shapes, 4 two faults
// in one click, 5 a brand without shapes, 7 stems to frame and to refuse.
std::string fixture() {
  textfile::Writer w;
  w.line("[ZUVEVA 1]").line("nom marque = Lunor").line("nombre de formes = 3");
  w.line("nombre de verres forme 1 = 9").line("image forme 1 = rond.bmp").line("type forme 1 = 2");
  w.line("nombre de verres forme 2 = 4").line("image forme 2 = ovale.bmp").line("type forme 2 = 1");
  w.line("nombre de verres forme 3 = 12").line("image forme 3 = carre.bmp").line("type forme 3 = 0");
  for (int i = 1; i <= 9; ++i) w.line("forme 1 nom " + std::to_string(i) + " = R0" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) w.line("forme 2 nom " + std::to_string(i) + " = O" + std::to_string(i));
  w.line("[ZUVEVA 2]").line("nom marque = Silhouette").line("nombre de formes = 1");
  // The glyph name climbs out of the images folder through ..\, so the browser shows no glyph for
  // this shape.
  w.line("nombre de verres forme 1 = neuf").line("image forme 1 = ..\\..\\Windows\\win.bmp").line("type forme 1 = 1");
  w.line("[ZUVEVA 3]").line("nom marque = Neuf").line("nombre de formes = 9");
  w.line("[ZUVEVA 4]").line("nom marque = Deux").line("nombre de formes = 2");
  // 70000 is above 65535, the largest count a 16-bit lensCounts entry holds, and x below is not a
  // number.
  w.line("nombre de verres forme 1 = 70000").line("image forme 1 = a.bmp").line("type forme 1 = 1");
  w.line("nombre de verres forme 2 = 5").line("image forme 2 = b.bmp").line("type forme 2 = x");
  w.line("[ZUVEVA 5]").line("nom marque = Vide");
  w.line("[ZUVEVA 7]").line("nom marque = Sept").line("nombre de formes = 1");
  w.line("nombre de verres forme 1 = 4").line("image forme 1 = s.bmp").line("type forme 1 = 0");
  // Brand 7's stems cover the search cases: one padded and in lower case, the same in upper case,
  // and one naming a parent folder.
  w.line("forme 1 nom 1 = \" r02 \"").line("forme 1 nom 2 = R02").line("forme 1 nom 3 = ..\\x");
  w.line("forme 1 nom 4 = R04");
  // Brands 10 to 17 have names only. At the limits begin_call sets, they show only on the
  // chain-shop brand pages.
  for (int n = 10; n <= 17; ++n) {
    w.line("[ZUVEVA " + std::to_string(n) + "]").line("nom marque = Chaine " + std::to_string(n));
  }
  return w.str();
}

// folder is declared before file and state, so it is constructed first and destroyed last.
class Browser : public ::testing::Test {
 protected:
  void SetUp() override { testfs::write("verres.ini", fixture()); }

  // Each call starts a fresh ModuleState and a fresh browser, so a test may open twice.
  // languageIndex is set after begin_call so that the fresh state keeps it.
  CatalogueBrowser& open(std::int32_t chain_flag = 0, int language = 0) {
    state = rudevi::begin_call(chain_flag);
    state.call.languageIndex = language;
    rudevi::start_brand_browsing(file, state, state.catalogue);
    browser = std::make_unique<CatalogueBrowser>(state.catalogue, state.brands, state.call, file);
    return *browser;
  }
  const rudevi::BrowserView& view() const { return browser->view(); }
  // Tests number the buttons from 1, like their captions; the browser takes a 0-based index.
  rudevi::BrowserEffect click(int button) { return browser->speed_button_click(button - 1, kNoHits, false); }

  testfs::TempFolder folder;
  ini::File file{"verres.ini"};
  rudevi::ModuleState state;
  std::unique_ptr<CatalogueBrowser> browser;
};

// The captions are the names of brands 1 to 8, and buttons 6 and 8 stay blank because the fixture
// has no sections 6 and 8. The thumbnails are visible but disabled until a shape is picked.
TEST_F(Browser, StartsOnTheFirstBrandPage) {
  open();
  const char* captions[] = {"Lunor", "Silhouette", "Neuf", "Deux", "Vide", "", "Sept", ""};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view().speed_buttons[i].caption, captions[i]);
    EXPECT_EQ(view().speed_buttons[i].glyph, "");
    EXPECT_TRUE(view().speed_buttons[i].enabled);
  }
  EXPECT_FALSE(view().zuveva_enabled);
  EXPECT_TRUE(view().decal_droite_enabled);
  EXPECT_FALSE(view().decal_gauche_enabled);
  for (const auto& t : view().thumbnails) {
    EXPECT_TRUE(t.visible);
    EXPECT_FALSE(t.enabled);
    EXPECT_EQ(t.picture, "");
  }
  EXPECT_TRUE(view().page_group_visible);
  EXPECT_EQ(view().page_label, "");
  EXPECT_FALSE(view().plus_enabled);
  EXPECT_FALSE(view().moins_enabled);
}

TEST_F(Browser, ABrandClickPutsTheShapesOnTheButtons) {
  open();
  // A brand click turns the captions into lens counts in brackets and the glyphs into paths under
  // ..\IMAGES. Buttons past the shape count get vide.bmp.
  const auto effect = click(1);
  EXPECT_EQ(effect.report, "");
  EXPECT_FALSE(effect.refresh_diagnostics);
  struct Row {
    const char* caption;
    const char* glyph;
  };
  const Row rows[] = {{"[9]", "..\\IMAGES\\rond.bmp"},   {"[4]", "..\\IMAGES\\ovale.bmp"},
                      {"[12]", "..\\IMAGES\\carre.bmp"}, {"", "..\\IMAGES\\vide.bmp"},
                      {"", "..\\IMAGES\\vide.bmp"},      {"", "..\\IMAGES\\vide.bmp"},
                      {"", "..\\IMAGES\\vide.bmp"},      {"", "..\\IMAGES\\vide.bmp"}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view().speed_buttons[i].caption, rows[i].caption);
    EXPECT_EQ(view().speed_buttons[i].glyph, rows[i].glyph);
  }
  EXPECT_EQ(state.catalogue.browseState, 1);
  EXPECT_EQ(state.catalogue.currentBrand, 1);
  EXPECT_EQ(state.catalogue.currentSection, "ZUVEVA 1");
  EXPECT_EQ(state.catalogue.shapeCount, 3);
  // lensCounts is indexed by shape number, so index 0 stays 0 and shape n sits at index n.
  EXPECT_EQ(state.catalogue.lensCounts, (std::array<std::uint16_t, 9>{0, 9, 4, 12, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state.catalogue.currentPage, 1);
  EXPECT_TRUE(view().zuveva_enabled);
  EXPECT_FALSE(view().decal_droite_enabled);
  EXPECT_FALSE(view().decal_gauche_enabled);
  // Both brand-page arrows are off while shapes are shown. The saved flags keep the brand page's
  // states for zuveva_click to restore.
  EXPECT_TRUE(state.catalogue.savedDecalDroiteEnabled);
  EXPECT_FALSE(state.catalogue.savedDecalGaucheEnabled);
}

// A page holds four thumbnails, so 9 lenses give ceil(9 / 4) = 3 pages, and the last page shows
// R09 alone.
TEST_F(Browser, NineLensesMakeThreePages) {
  open();
  click(1);
  const auto effect = click(1);  // shape 1
  EXPECT_EQ(effect.report, "");
  EXPECT_TRUE(effect.refresh_diagnostics);
  EXPECT_EQ(state.catalogue.pageCount, 3);
  EXPECT_TRUE(view().plus_enabled);
  EXPECT_FALSE(view().moins_enabled);

  struct Row {
    int page;
    std::vector<std::string> stems;  // Image1 first; the rest hidden
    bool plus, moins;
  };
  const Row rows[] = {{1, {"R01", "R02", "R03", "R04"}, true, false},
                      {2, {"R05", "R06", "R07", "R08"}, true, true},
                      {3, {"R09"}, false, true},
                      {2, {"R05", "R06", "R07", "R08"}, true, true},
                      {1, {"R01", "R02", "R03", "R04"}, true, false}};
  int page = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.page);
    // The walk goes forward to page 3 and back again, and each arrow click reports a refresh.
    for (; page < r.page; ++page) {
      EXPECT_TRUE(browser->plus_click(kNoHits, false).refresh_diagnostics);
    }
    for (; page > r.page; --page) {
      EXPECT_TRUE(browser->moins_click(kNoHits, false).refresh_diagnostics);
    }
    EXPECT_EQ(state.catalogue.currentPage, r.page);
    EXPECT_EQ(view().page_label, "Page " + std::to_string(r.page));
    EXPECT_EQ(state.catalogue.visibleCount, r.stems.size());
    for (std::size_t j = 0; j < 4; ++j) {
      SCOPED_TRACE(j);
      const bool shown = j < r.stems.size();
      EXPECT_EQ(view().thumbnails[j].visible, shown);
      EXPECT_EQ(view().thumbnails[j].enabled, shown);
      if (shown) {
        EXPECT_EQ(view().thumbnails[j].picture, "..\\Monture\\" + r.stems[j] + ".bmp");
        EXPECT_EQ(view().thumbnails[j].stem, r.stems[j]);
        EXPECT_EQ(browser->thumbnail_click(static_cast<int>(j)), r.stems[j]);
      } else {
        EXPECT_EQ(browser->thumbnail_click(static_cast<int>(j)), std::nullopt);
      }
    }
    EXPECT_EQ(state.catalogue.firstThumbStem, r.stems[0]);
    EXPECT_EQ(view().plus_enabled, r.plus);
    EXPECT_EQ(view().moins_enabled, r.moins);
  }
}

TEST_F(Browser, TheDiagnosticsFollowThePages) {
  open();
  click(1);
  click(1);
  browser->plus_click(kNoHits, false);
  browser->plus_click(kNoHits, false);
  const auto texts = rudevi::diagnostics_texts(state.catalogue, state.lensBox);
  // Page 3 of 3, 9 lenses, 1 thumbnail shown.
  EXPECT_EQ(texts.values[0], "3");
  EXPECT_EQ(texts.values[1], "9");
  EXPECT_EQ(texts.values[2], "1");
  EXPECT_EQ(texts.values[3], "3");
}

TEST_F(Browser, FourLensesMakeOnePage) {
  open();
  click(1);
  click(2);
  EXPECT_EQ(state.catalogue.pageCount, 1);
  EXPECT_EQ(state.catalogue.visibleCount, 4);
  EXPECT_FALSE(view().plus_enabled);
  // With a single page, plus is disabled: its click neither refreshes nor changes the page.
  EXPECT_EQ(browser->plus_click(kNoHits, false).refresh_diagnostics, false);
  EXPECT_EQ(state.catalogue.currentPage, 1);
}

TEST_F(Browser, ThePageLabelFollowsTheLanguage) {
  struct Row {
    int language;
    const char* label;
  };
  // Languages 0 to 3 give Page, 4 gives Pagina, and indexes outside 0 to 4 give an empty label.
  // Shape 3 of Lunor has 12 lenses, so it has pages to label.
  const Row rows[] = {{0, "Page 1"}, {1, "Page 1"}, {2, "Page 1"}, {3, "Page 1"}, {4, "Pagina 1"}, {5, ""}, {-1, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    open(0, r.language);
    click(1);
    click(3);
    EXPECT_EQ(view().page_label, r.label);
  }
}

TEST_F(Browser, ACountThatIsNotANumberCountsAs0AndTheClickCompletes) {
  open();
  // The report names the section, the key and the text read. The click still goes on to the shape
  // captions, taking the count as 0.
  const auto effect = click(2);
  EXPECT_EQ(effect.report,
            "Valeur incorrecte dans le catalogue : [ZUVEVA 2] nombre de verres forme 1 = 'neuf', compt\xE9"
            "e comme 0.");
  EXPECT_EQ(view().speed_buttons[0].caption, "[0]");
  // The glyph name would leave the folder: no glyph.
  EXPECT_EQ(view().speed_buttons[0].glyph, "");
  EXPECT_EQ(state.catalogue.lensCounts[1], 0);
  EXPECT_EQ(state.catalogue.browseState, 1);
  EXPECT_TRUE(view().zuveva_enabled);
  EXPECT_FALSE(view().decal_droite_enabled);
  // At the shape click the count is read again, as a decimal number.
  const auto shape = click(1);
  EXPECT_EQ(shape.report,
            "Valeur incorrecte dans le catalogue : [ZUVEVA 2] nombre de verres forme 1 = 'neuf', compt\xE9"
            "e comme 0.");
  // Read as a decimal, neuf is still not a number, so there are no pages and no thumbnails, yet
  // the label shows page 1.
  EXPECT_EQ(state.catalogue.pageCount, 0);
  EXPECT_EQ(state.catalogue.visibleCount, 0);
  EXPECT_EQ(view().page_label, "Page 1");
}

TEST_F(Browser, OneReportPerClickAndCountsRangeChecked) {
  open();
  click(1);  // Lunor: shape 3 has 12 lenses
  // zuveva_click brings back the brand captions, so button 4 picks brand 4.
  browser->zuveva_click();
  // Shape 2 is read first: its type is not a number; shape 1's count 70000
  // does not fit 16 bits. One message, naming the first.
  const auto effect = click(4);
  EXPECT_EQ(effect.report,
            "Valeur incorrecte dans le catalogue : [ZUVEVA 4] type forme 2 = 'x', compt\xE9"
            "e comme 0.");
  EXPECT_EQ(view().speed_buttons[0].caption, "[0]");
  EXPECT_EQ(view().speed_buttons[1].caption, "[5]");
  // Every count is zeroed first: Lunor's 12 lenses of shape 3 are gone.
  EXPECT_EQ(state.catalogue.lensCounts, (std::array<std::uint16_t, 9>{0, 0, 5, 0, 0, 0, 0, 0, 0}));
  // Deux has no third shape, so button 3 shows no lens page.
  EXPECT_EQ(click(3).refresh_diagnostics, false);  // no third shape
}

TEST_F(Browser, MissingShapeCountsAndTypesAtAShapeClickAreReported) {
  textfile::Writer w;
  w.line("[ZUVEVA 1]").line("nom marque = A").line("nombre de formes = 1");
  w.line("nombre de verres forme 1 = 3").line("image forme 1 = a.bmp").line("type forme 1 = 1");
  testfs::write("verres.ini", w.str());
  open();
  click(1);
  // The file changes between the clicks: every value is read when needed.
  testfs::write("verres.ini", "[ZUVEVA 1]\r\nnom marque = A\r\nnombre de formes = 1\r\n");
  const auto effect = click(1);
  // The missing type key is read as the default text passed for it, and the report quotes that
  // text.
  EXPECT_EQ(effect.report,
            "Valeur incorrecte dans le catalogue : [ZUVEVA 1] type forme 1 = 'type de forme dans clickspeedbutton', "
            "compt\xE9"
            "e comme 0.");
  EXPECT_TRUE(effect.refresh_diagnostics);
  // The shape click finds no count key, so there are no pages.
  EXPECT_EQ(state.catalogue.pageCount, 0);
  // The count of the brand click still gives the thumbnails.
  EXPECT_EQ(state.catalogue.visibleCount, 3);
  // The file has no stem keys, and the first thumbnail's picture takes the name ERREUR1.
  EXPECT_EQ(view().thumbnails[0].picture, "..\\Monture\\ERREUR1.bmp");
}

TEST_F(Browser, ADecimalCountAtTheShapeClickGivesThePages) {
  textfile::Writer w;
  w.line("[ZUVEVA 1]").line("nom marque = A").line("nombre de formes = 1");
  w.line("nombre de verres forme 1 = 9").line("image forme 1 = a.bmp").line("type forme 1 = 1");
  testfs::write("verres.ini", w.str());
  open();
  click(1);
  struct Row {
    const char* count;
    int pages;
    bool reported;
  };
  // The page count is the lens count divided by 4, rounded up: 4.5 gives 2, 0.5 gives 1, 65535
  // gives 16384 and 1e3 gives 250. A count above 65535, a negative count, one that is not finite
  // or one written with a comma is reported and gives no pages.
  const Row rows[] = {{"9", 3, false},     {"8", 2, false},         {"4.5", 2, false},  {"0.5", 1, false},
                      {"0", 0, false},     {"65535", 16384, false}, {"65536", 0, true}, {"-4", 0, true},
                      {"1e3", 250, false}, {"nan", 0, true},        {"inf", 0, true},   {"4,5", 0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    textfile::Writer v;
    v.line("[ZUVEVA 1]").line("nom marque = A").line("nombre de formes = 1");
    v.line(std::string("nombre de verres forme 1 = ") + r.count).line("type forme 1 = 1");
    testfs::write("verres.ini", v.str());
    const auto effect = click(1);
    EXPECT_EQ(state.catalogue.pageCount, r.pages);
    EXPECT_EQ(!effect.report.empty(), r.reported);
    // Plus is enabled only when there is a page after the first.
    EXPECT_EQ(view().plus_enabled, r.pages > 1);
  }
}

TEST_F(Browser, BrandCountsAreWholeNumbersIn16Bits) {
  struct Row {
    const char* count;
    const char* caption;
    int stored;
    bool reported;
  };
  // At the brand click a count must be a whole number from 0 to 65535, and a leading + is
  // accepted. 4.5 and an empty value are reported and shown as [0], unlike the decimal read at the
  // shape click.
  const Row rows[] = {{"12", "[12]", 12, false}, {"0", "[0]", 0, false},  {"65535", "[65535]", 65535, false},
                      {"65536", "[0]", 0, true}, {"-3", "[0]", 0, true},  {"4.5", "[0]", 0, true},
                      {"", "[0]", 0, true},      {"+7", "[7]", 7, false}, {"99999999999", "[0]", 0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    textfile::Writer w;
    w.line("[ZUVEVA 1]").line("nom marque = A").line("nombre de formes = 1");
    w.line(std::string("nombre de verres forme 1 = ") + r.count).line("image forme 1 = a.bmp").line("type forme 1 = 1");
    testfs::write("verres.ini", w.str());
    // open runs again for each row, so the brand click meets a fresh state on the rewritten file.
    open();
    const auto effect = click(1);
    EXPECT_EQ(view().speed_buttons[0].caption, r.caption);
    EXPECT_EQ(state.catalogue.lensCounts[1], r.stored);
    EXPECT_EQ(!effect.report.empty(), r.reported);
    EXPECT_EQ(state.catalogue.browseState, 1);
  }
}

TEST_F(Browser, ShapeCountsOutsideOneToEightLeaveTheButtonsEmpty) {
  struct Row {
    const char* shapes;
    bool brand_captions_stay;
    bool reported;
  };
  // 9 and -1 empty every button without a report, and 0 keeps the brand captions. 40000 and deux
  // also keep them but are reported. In every row browseState becomes 1.
  const Row rows[] = {
      {"9", false, false}, {"-1", false, false}, {"0", true, false}, {"40000", true, true}, {"deux", true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shapes);
    testfs::write("verres.ini", std::string("[ZUVEVA 1]\r\nnom marque = A\r\nnombre de formes = ") + r.shapes + "\r\n");
    open();
    const auto effect = click(1);
    EXPECT_EQ(!effect.report.empty(), r.reported);
    EXPECT_EQ(state.catalogue.browseState, 1);
    EXPECT_TRUE(view().zuveva_enabled);
    // Only brand 1 exists in this file. The other captions read ERREUR followed by the brand
    // number, and buttons 6 and 8 stay blank.
    const char* brands[] = {"A", "ERREUR2", "ERREUR3", "ERREUR4", "ERREUR5", "", "ERREUR7", ""};
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      if (r.brand_captions_stay) {
        EXPECT_EQ(view().speed_buttons[i].caption, brands[i]);
        EXPECT_EQ(view().speed_buttons[i].glyph, "");
      } else {
        EXPECT_EQ(view().speed_buttons[i].caption, "");
        EXPECT_EQ(view().speed_buttons[i].glyph, "..\\IMAGES\\vide.bmp");
      }
    }
    // No shape can be clicked; a click on the brand caption shows page 1 only.
    EXPECT_FALSE(click(1).refresh_diagnostics);
    EXPECT_EQ(state.catalogue.pageCount, 0);
  }
}

TEST_F(Browser, ABrandWithoutSectionStaysOnTheBrandCaptionsUntilBZuveva) {
  open(0, 4);
  // Vide has no shape count, so browseState becomes 1 while the brand names stay on the buttons.
  click(5);  // "Vide": no keys
  EXPECT_EQ(state.catalogue.browseState, 1);
  EXPECT_EQ(view().speed_buttons[0].caption, "Lunor");
  // In that state button 1 is taken as a shape. It shows no lens page, yet the label reads page 1
  // in language 4.
  const auto effect = click(1);
  EXPECT_FALSE(effect.refresh_diagnostics);
  EXPECT_EQ(view().page_label, "Pagina 1");
  EXPECT_EQ(state.catalogue.browseState, 1);
  // Only zuveva_click returns to state 0; after it, button 1 opens Lunor again.
  browser->zuveva_click();
  EXPECT_EQ(state.catalogue.browseState, 0);
  EXPECT_EQ(click(1).report, "");
  EXPECT_EQ(view().speed_buttons[0].caption, "[9]");
}

TEST_F(Browser, ButtonsWithoutCaptionIgnoreClicks) {
  open();
  // Buttons 6 and 8 have empty captions on the first brand page.
  for (int button : {6, 8}) {
    SCOPED_TRACE(button);
    const auto before = state.catalogue;
    click(button);
    EXPECT_EQ(state.catalogue.browseState, 0);
    EXPECT_EQ(state.catalogue.currentSection, before.currentSection);
    EXPECT_TRUE(view().decal_droite_enabled);
  }
}

TEST_F(Browser, ARefusedBrandChangesNothing) {
  open();
  click(1);
  browser->zuveva_click();
  browser->decal_droite_click();  // page 2: captions all empty outside chain-shop mode
  // Brand 9 gets a name and the limit drops to 9. The two arrow clicks redraw page 2, so button 1
  // shows the new name.
  state.catalogue.brandNames[9] = "Nine";
  state.brands.brandLimit = 9;
  browser->decal_gauche_click();
  browser->decal_droite_click();
  ASSERT_EQ(view().speed_buttons[0].caption, "Nine");
  const bool droite = view().decal_droite_enabled;
  // Brand 9 is not below the limit, so its click is refused and every value from the brand 1 click
  // stays.
  click(1);
  EXPECT_EQ(state.catalogue.browseState, 0);
  EXPECT_EQ(state.catalogue.currentBrand, 1);
  EXPECT_EQ(state.catalogue.currentSection, "ZUVEVA 1");
  EXPECT_EQ(state.catalogue.lensCounts[1], 9);
  EXPECT_TRUE(state.catalogue.savedDecalDroiteEnabled);  // from the click on brand 1
  EXPECT_FALSE(view().zuveva_enabled);
  EXPECT_EQ(view().decal_droite_enabled, droite);
  EXPECT_TRUE(view().decal_gauche_enabled);
}

TEST_F(Browser, BrandPagesInChainShopMode) {
  open(1);
  struct Row {
    bool right;  // true: BDecalDroite, false: BDecalGauche
    std::vector<std::string> captions;
    bool droite, gauche;
  };
  // Page 2 starts with brand 9, which has no section, then brands 10 to 16. Page 3 holds brand 17
  // alone, the last brand below the chain-shop limit of 18.
  const std::vector<std::string> page2{"",          "Chaine 10", "Chaine 11", "Chaine 12",
                                       "Chaine 13", "Chaine 14", "Chaine 15", "Chaine 16"};
  const std::vector<std::string> page3{"Chaine 17", "", "", "", "", "", "", ""};
  const std::vector<std::string> page1{"Lunor", "Silhouette", "Neuf", "Deux", "Vide", "", "Sept", ""};
  const Row rows[] = {
      {true, page2, true, true}, {true, page3, false, true}, {false, page2, true, true}, {false, page1, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.captions[0] + (r.right ? " right" : " left"));
    r.right ? browser->decal_droite_click() : browser->decal_gauche_click();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view().speed_buttons[i].caption, r.captions[i]) << i;
    // BDecalDroite is off on page 3 because no brand follows 17.
    EXPECT_EQ(view().decal_droite_enabled, r.droite);
    EXPECT_EQ(view().decal_gauche_enabled, r.gauche);
  }
  // Page 3 holds brand 17 on SpeedButton1.
  browser->decal_droite_click();
  browser->decal_droite_click();
  // Each brand page starts eight tags after the previous one, so page 3 begins at 17.
  EXPECT_EQ(browser->speed_button_tag(0), 17);
  click(1);
  EXPECT_EQ(state.catalogue.currentSection, "ZUVEVA 17");
  EXPECT_EQ(state.catalogue.browseState, 1);
}

TEST_F(Browser, BrandPagesOutsideChainShopMode) {
  open(0);
  browser->decal_droite_click();
  // Outside chain-shop mode brands 9 to 16 show no caption, and page 2 is the last page.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(view().speed_buttons[i].caption, "") << i;
  EXPECT_FALSE(view().decal_droite_enabled);
  EXPECT_TRUE(view().decal_gauche_enabled);
  browser->decal_droite_click();  // disabled: ignored
  // The ignored click leaves page 2 in place, and its first tag is 9.
  EXPECT_EQ(browser->speed_button_tag(0), 9);
}

TEST_F(Browser, BZuvevaGoesBackToTheBrandsAndKeepsThePage) {
  open(1);
  // On chain-shop page 2, button 2 holds brand 10.
  browser->decal_droite_click();
  click(2);  // brand 10
  EXPECT_EQ(state.catalogue.currentSection, "ZUVEVA 10");
  browser->zuveva_click();
  EXPECT_EQ(state.catalogue.browseState, 0);
  EXPECT_FALSE(view().zuveva_enabled);
  EXPECT_EQ(view().speed_buttons[1].caption, "Chaine 10");
  // Page 2's states, remembered at the brand click.
  EXPECT_TRUE(view().decal_droite_enabled);
  EXPECT_TRUE(view().decal_gauche_enabled);

  // A second open starts a fresh state outside chain-shop mode, to check zuveva_click after paging
  // through lenses.
  open(0);
  click(1);
  click(1);
  browser->plus_click(kNoHits, false);
  browser->zuveva_click();
  // zuveva_click clears every glyph and puts the brand captions back.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(view().speed_buttons[i].glyph, "") << i;
  EXPECT_EQ(view().speed_buttons[0].caption, "Lunor");
  // The thumbnails and the page group stay as they were.
  EXPECT_EQ(view().page_label, "Page 2");
  EXPECT_EQ(view().thumbnails[0].picture, "..\\Monture\\R05.bmp");
  EXPECT_TRUE(view().moins_enabled);
}

TEST(SearchHit, UpperCasedTrimmedStemAgainstTrimmedHits) {
  struct Row {
    const char* stem;
    std::vector<std::string> hits;
    bool hit;
  };
  // The stem is trimmed and upper-cased but the hits are only trimmed, so a lower-case hit matches
  // no stem. Two empty strings match.
  const Row rows[] = {
      {"R02", {"R02"}, true},
      {" r02 ", {"R02"}, true},
      {"r02", {"  R02\t"}, true},
      {"R02", {"r02"}, false},  // a lower-case hit frames nothing
      {"r02", {"r02"}, false},
      {"R02", {"R0"}, false},
      {"R02", {}, false},
      {"\xE9t\xE9", {"\xC9T\xC9"}, true},  // été against ÉTÉ
      {"R02", {"X", "Y", "R02 "}, true},
      {"", {""}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stem);
    EXPECT_EQ(rudevi::is_search_hit(r.stem, r.hits), r.hit);
  }
}

TEST_F(Browser, SearchHitsAreFramedWhenHighlighted) {
  open();
  click(7);
  const std::vector<std::string> hits{"R02", "R04"};
  // Shape 1 of brand 7 is shown with highlighting on, so thumbnails whose stems are hits get
  // framed.
  browser->speed_button_click(0, hits, true);
  // " r02 " and "R02" are hits; "..\x" is refused (no picture, no frame).
  EXPECT_TRUE(view().thumbnails[0].framed);
  EXPECT_TRUE(view().thumbnails[1].framed);
  EXPECT_FALSE(view().thumbnails[2].framed);
  EXPECT_EQ(view().thumbnails[2].picture, "");
  EXPECT_EQ(view().thumbnails[2].stem, "..\\x");
  // Even without a picture, the refused stem sits on an enabled thumbnail, and clicking it returns
  // the stem.
  EXPECT_EQ(browser->thumbnail_click(2), "..\\x");
  EXPECT_TRUE(view().thumbnails[2].enabled);
  EXPECT_TRUE(view().thumbnails[3].framed);
  // The picture keeps the spaces of the stem; only the comparison trims them.
  EXPECT_EQ(view().thumbnails[0].picture, "..\\Monture\\ r02 .bmp");

  // With highlighting off nothing is framed. With it on, a lower-case hit still matches no stem.
  browser->show_lens_page(1, hits, false);
  for (const auto& t : view().thumbnails) EXPECT_FALSE(t.framed);
  browser->show_lens_page(1, {"r02"}, true);
  for (const auto& t : view().thumbnails) EXPECT_FALSE(t.framed);
}

TEST_F(Browser, AShapeOutsideOneToEightShowsNoThumbnail) {
  open();
  click(1);
  click(1);
  // 0, a negative number and 9 all fall outside 1 to 8.
  for (int shape : {0, -8, 9}) {
    SCOPED_TRACE(shape);
    browser->show_lens_page(shape, kNoHits, true);
    EXPECT_EQ(state.catalogue.visibleCount, 0);
    for (const auto& t : view().thumbnails) {
      EXPECT_FALSE(t.visible);
      EXPECT_FALSE(t.enabled);
    }
  }
  // A shape click on button 1 brings back all four thumbnails of page 1.
  click(1);
  EXPECT_TRUE(view().thumbnails[3].visible);
}

TEST_F(Browser, TheModesHideAndShowTheCatalogue) {
  open();
  // In the brand state the choice mode leaves BZuveva disabled.
  browser->enter_adjust_mode();
  browser->return_to_choice_mode();
  EXPECT_FALSE(view().zuveva_enabled);

  click(1);
  click(1);
  browser->plus_click(kNoHits, false);
  browser->plus_click(kNoHits, false);  // page 3: Image1 only
  // Adjust mode disables the speed buttons and hides the thumbnails and the page group. Thumbnail,
  // page and shape clicks are then ignored.
  browser->enter_adjust_mode();
  EXPECT_FALSE(view().zuveva_enabled);
  EXPECT_FALSE(view().page_group_visible);
  for (const auto& b : view().speed_buttons) EXPECT_FALSE(b.enabled);
  for (const auto& t : view().thumbnails) EXPECT_FALSE(t.visible);
  EXPECT_EQ(browser->thumbnail_click(0), std::nullopt);
  EXPECT_EQ(browser->plus_click(kNoHits, false).refresh_diagnostics, false);
  EXPECT_EQ(click(2).refresh_diagnostics, false);

  browser->return_to_choice_mode();
  EXPECT_TRUE(view().zuveva_enabled);
  EXPECT_TRUE(view().page_group_visible);
  for (const auto& b : view().speed_buttons) EXPECT_TRUE(b.enabled);
  // The thumbnails of the page come back, not those it hid.
  EXPECT_TRUE(view().thumbnails[0].visible);
  for (int j = 1; j < 4; ++j) EXPECT_FALSE(view().thumbnails[j].visible) << j;
  EXPECT_EQ(browser->thumbnail_click(0), "R09");
}

}  // namespace
