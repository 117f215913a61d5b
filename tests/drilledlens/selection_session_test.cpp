/*
 * Tests the selection session of the drilled-lens module. open_selection copies the search
 * criteria into a session, keeping them as saved values plus the session's own SexText, and sets
 * the placement's code to the criteria's eyebrow code. sex_box_clicked changes the module's
 * SexCode at once but only the session's words. cancel_selection or commit_selection then ends the
 * session: a commit writes back the placed code and the words and reruns the search over a
 * SelectionTable. search_again reruns that search from the committed criteria alone. The captions
 * are checked for each language index.
 */
#include "drilledlens/selection_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drilledlens/dbf_fixture.h"

namespace {

// Writes the records as a DBF image in memory with the selection fields and opens that image as a
// SelectionTable, so these tests need no file on disk.
rudevi::SelectionTable table_of(const std::vector<dbftest::RecordSpec>& records) {
  dbftest::TableSpec spec;
  spec.fields = dbftest::selection_fields();
  spec.records = records;
  const auto bytes = dbftest::write_dbf(spec);
  return rudevi::selection_table(bytes.data(), bytes.size());
}

// AR01 and AR02 share code 102 and differ in sex, while AR03 has code 555 and MIXTE; each search
// test picks among them by code and sex.
rudevi::SelectionTable lens_table() {
  return table_of({
      dbftest::selection_record("AR01", "LUNOR", "FEMME", "102"),
      dbftest::selection_record("AR02", "LUNOR", "HOMME", "102"),
      dbftest::selection_record("AR03", "LUNOR", "MIXTE", "555"),
  });
}

TEST(SelectionSession, OpeningTakesTheCriteriaAndTheirWords) {
  rudevi::SearchState search;
  search.criteria.SexCode = 1;
  search.criteria.SexText = "FEMME";
  search.criteria.EyebrowCode = 230;
  search.criteria.Precision = 3;
  search.criteria.FaceShape = 2;
  rudevi::PlacementState placement;
  placement.PlacedCode = 17;
  // The placement starts at 17 and must come out holding the criteria's eyebrow code, 230.
  const auto s = rudevi::open_selection(search, placement, lens_table());
  EXPECT_EQ(s.SexText, "FEMME");
  EXPECT_EQ(s.saved.EyebrowCode, 230);
  EXPECT_EQ(s.saved.Precision, 3);
  EXPECT_EQ(s.saved.FaceShape, 2);
  EXPECT_EQ(s.saved.SexCode, 1);
  EXPECT_EQ(placement.PlacedCode, 230);
  EXPECT_EQ(s.table.status, rudevi::TableStatus::Open);
  // The box states for each code: 1 ticks only the first box, 4 the second and third, 7 all three
  // and 0 none.
  EXPECT_EQ(rudevi::sex_boxes(1), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(rudevi::sex_boxes(4), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(rudevi::sex_boxes(7), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(rudevi::sex_boxes(0), (std::array<bool, 3>{false, false, false}));
}

TEST(SelectionSession, AConfirmedCancelRestoresTheCriteria) {
  rudevi::SearchState search;
  search.criteria.SexCode = 1;
  search.criteria.SexText = "FEMME";
  rudevi::PlacementState placement;
  auto s = rudevi::open_selection(search, placement, lens_table());
  // Ticking Homme while Femme is ticked turns SexCode 1 into 6 and the session's words into
  // HOMMEFEMME.
  rudevi::sex_box_clicked(search, s, rudevi::SexWord::Homme);
  EXPECT_EQ(search.criteria.SexCode, 6);
  EXPECT_EQ(s.SexText, "HOMMEFEMME");
  EXPECT_EQ(search.criteria.SexText, "FEMME");  // the module's words wait for OK
  // These changes made during the session are what the cancel has to deal with.
  search.criteria.EyebrowCode = 40;
  search.criteria.Precision = 1;
  search.criteria.FaceShape = 3;
  search.HitList = {"OLD"};
  // Cancelling puts SexCode and the session's words back to their values at opening and sets
  // eyebrow code, precision and face shape to 999, 2 and 0; it runs no search.
  rudevi::cancel_selection(search, s);
  EXPECT_EQ(search.criteria.SexCode, 1);
  EXPECT_EQ(s.SexText, "FEMME");
  EXPECT_EQ(search.criteria.EyebrowCode, 999);
  EXPECT_EQ(search.criteria.Precision, 2);
  EXPECT_EQ(search.criteria.FaceShape, 0);
  EXPECT_EQ(search.HitList, (std::vector<std::string>{"OLD"}));  // the previous result stays
}

TEST(SelectionSession, OkCommitsThePlacedCodeSearchesAndCommitsTheWords) {
  rudevi::SearchState search;
  search.HitList = {"OLD"};
  rudevi::PlacementState placement;
  auto s = rudevi::open_selection(search, placement, lens_table());
  // Femme ticked from an empty search and code 102 placed: the OK searches with 102 and FEMME,
  // which only AR01 matches.
  rudevi::sex_box_clicked(search, s, rudevi::SexWord::Femme);
  placement.PlacedCode = 102;
  rudevi::commit_selection(search, placement, s, false);
  EXPECT_EQ(search.criteria.EyebrowCode, 102);
  EXPECT_EQ(search.criteria.SexText, "FEMME");
  EXPECT_EQ(search.HitList, (std::vector<std::string>{"AR01"}));
}

TEST(SelectionSession, OkAtOnceSearchesWithTheShownCode) {
  rudevi::SearchState search;
  search.HitList = {"OLD"};
  rudevi::PlacementState placement;
  placement.PlacedCode = 555;  // from an earlier form
  // Opening overwrites the 555 left by the earlier form with the criteria's eyebrow code, so the
  // label shows 999.
  const auto s = rudevi::open_selection(search, placement, lens_table());
  EXPECT_EQ(rudevi::code_label(placement.PlacedCode), "999");
  // An OK without touching anything commits that 999.
  rudevi::commit_selection(search, placement, s, false);
  EXPECT_EQ(search.criteria.EyebrowCode, 999);
  EXPECT_TRUE(search.HitList.empty());  // neither code nor sex
}

TEST(SelectionSession, AMissingTableFindsNothingAndEmptiesTheList) {
  rudevi::SearchState search;
  search.HitList = {"OLD"};
  rudevi::PlacementState placement;
  // open_selection also takes a file path; a file that is not there leaves the table Missing.
  auto s = rudevi::open_selection(search, placement, "no-such-folder/select.dbf");
  EXPECT_EQ(s.table.status, rudevi::TableStatus::Missing);
  placement.PlacedCode = 102;
  // A commit over a missing table empties the old hit list rather than keeping it.
  rudevi::commit_selection(search, placement, s, false);
  EXPECT_TRUE(search.HitList.empty());
}

TEST(SelectionSession, ASearchAgainUsesTheCommittedWords) {
  rudevi::SearchState search;
  search.criteria.EyebrowCode = 999;
  search.criteria.SexCode = 2;
  search.criteria.SexText = "HOMME";
  // With code 999 only the sex narrows the search: HOMME keeps AR02, whose code is 102.
  rudevi::search_again(search, lens_table(), false);
  EXPECT_EQ(search.HitList, (std::vector<std::string>{"AR02"}));
  search.criteria.EyebrowCode = 555;
  search.criteria.SexCode = 0;
  search.criteria.Precision = 1;
  // Code 555 with SexCode 0 finds AR03, although SexText still reads HOMME.
  rudevi::search_again(search, lens_table(), false);
  EXPECT_EQ(search.HitList, (std::vector<std::string>{"AR03"}));
}

TEST(SelectionSession, CaptionsFollowTheLanguage) {
  struct Row {
    int index;
    const char *sourcils, *femme, *homme, *mixte, *group, *placement;
  };
  // Indexes 0 and 2 give the same captions, as do 7 and -1; 3 and 4 have captions of their own,
  // and BVisage is "Visage" for every index.
  const Row rows[] = {
      {0, "Sourcils", "Femme", "Homme", "Mixte", "Forme Sourcils", "PLacement du curseur"},
      {2, "Sourcils", "Femme", "Homme", "Mixte", "Forme Sourcils", "PLacement du curseur"},
      {3, "Sopraciglia", "Signora", "Signore", "Mixte", "Forme di sopraciglia", "Plazzare il cursore"},
      {4, "Wenkbrauw", "Vrouw", "Man", "Unisex", "Wenkbrauw form", "Cursorplaats"},
      {7, "Sourcils", "Femme", "Homme", "Mixte", "Forme de sourcils", "Placement du curseur"},
      {-1, "Sourcils", "Femme", "Homme", "Mixte", "Forme de sourcils", "Placement du curseur"},
  };
  for (const Row& r : rows) {
    // The failing index is named in each message.
    SCOPED_TRACE(r.index);
    const auto c = rudevi::selection_captions(r.index);
    EXPECT_EQ(c.BSourcils, r.sourcils);
    EXPECT_EQ(c.BVisage, "Visage");
    EXPECT_EQ(c.cbFemme, r.femme);
    EXPECT_EQ(c.cbHomme, r.homme);
    EXPECT_EQ(c.cbMixte, r.mixte);
    EXPECT_EQ(c.GBFormeSourcils, r.group);
    EXPECT_EQ(c.BitBtn2, r.placement);
  }
}

}  // namespace
