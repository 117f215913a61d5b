/*
 * Exercises the lens search rules. These are record matching by eyebrow-code digits, sex and
 * brand; the sex codes, their words and their toggles; the precision wheel and its glyphs; and
 * reading a selection table from bytes or a file. They also cover the 600-hit cap and the defaults
 * of the search state and criteria. Tables are built in memory with the DBF fixture, so each test
 * controls the fields, the deleted flags and the code page. Table-driven tests label each row with
 * SCOPED_TRACE.
 */
#include "drilledlens/lens_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drilledlens/dbf_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using rudevi::LensRecord;
using rudevi::SearchQuery;

// Builds a query with no sex (code 0, empty text) and outside chain-shop mode unless told
// otherwise.
SearchQuery query(int code, int precision, int sexCode = 0, std::string_view sexText = {}, bool chain = false) {
  SearchQuery q;
  q.eyebrowCode = code;
  q.precision = precision;
  q.sexCode = sexCode;
  q.sexText = sexText;
  q.chainShopMode = chain;
  return q;
}

// Positional fields: stem "AR01", then brand, sex and code. The defaults are a FEMME record of
// brand LUNOR.
LensRecord record(std::string_view code, std::string_view sex = "FEMME", std::string_view brand = "LUNOR") {
  return {"AR01", brand, sex, code};
}

TEST(LensSearch, RecordsMatchByCodeDigitsSexAndBrand) {
  struct Row {
    const char* name;
    LensRecord record;
    SearchQuery query;
    bool expected;
  };
  // At precision p, each digit may differ by at most p - 1. For example, 341 against 230 differs
  // by 1 per digit, which passes at 2 and fails at 1. Code 999 means no code, so sex alone
  // decides, and with no sex nothing matches. Sex text is trimmed, but letter case counts. The
  // "VERRIER ROYAL" brand is dropped after trimming, in exact case only, unless in chain-shop
  // mode.
  const Row rows[] = {
      {"every digit within 1 at precision 2", record("341"), query(230, 2), true},
      {"same at precision 1", record("341"), query(230, 1), false},
      {"exact code at precision 1", record("230"), query(230, 1), true},
      {"units off by one at precision 1", record("231"), query(230, 1), false},
      {"digits within 2 at precision 3", record("012"), query(230, 3), true},
      {"tens off by 3 at precision 3", record("060"), query(230, 3), false},
      {"four digits: hundreds value 12", record("1234"), query(123, 3), false},
      {"blanks before the number", record("  230"), query(230, 1), true},
      {"a sign", record("+230"), query(230, 1), true},
      {"not a number", record("23a"), query(230, 3), false},
      {"empty code", record(""), query(230, 3), false},
      {"beyond the integers", record("99999999999"), query(998, 3), false},
      {"negative code: its units differ", record("-5"), query(0, 3), false},
      {"negative code within precision", record("-1"), query(0, 2), true},
      {"no code, no sex: nothing", record("230"), query(999, 3), false},
      {"no code: sex alone, code not read", record("abc", "FEMME"), query(999, 1, 1, "FEMME"), true},
      {"sex trimmed", record("abc", "  FEMME "), query(999, 1, 1, "FEMME"), true},
      {"sex letter case counts", record("abc", "Femme"), query(999, 1, 1, "FEMME"), false},
      {"code with no sex: sex ignored", record("230", ""), query(230, 1, 0, ""), true},
      {"code and sex both needed", record("230", "HOMME"), query(230, 1, 1, "FEMME"), false},
      {"code 6: FEMME", record("0", "FEMME"), query(999, 1, 6, "HOMMEFEMME"), true},
      {"code 6: HOMME", record("0", "HOMME"), query(999, 1, 6, "HOMMEFEMME"), true},
      {"code 6: not MIXTE", record("0", "MIXTE"), query(999, 1, 6, "HOMMEFEMME"), false},
      {"code 4: MIXTE", record("0", "MIXTE"), query(999, 1, 4, "HOMMEMIXTE"), true},
      {"code 4: not FEMME", record("0", "FEMME"), query(999, 1, 4, "HOMMEMIXTE"), false},
      {"code 7: MIXTE", record("0", "MIXTE"), query(999, 1, 7, "HOMMEFEMMEMIXTE"), true},
      {"code 7: not a run of two words", record("0", "HOMMEFEMME"), query(999, 1, 7, "HOMMEFEMMEMIXTE"), false},
      {"code 2 compares the whole text", record("0", "HOMME"), query(999, 1, 2, "HOMME"), true},
      {"code 5 slices a short text within bounds", record("0", "FEM"), query(999, 1, 5, "FEM"), true},
      {"code 7 slices an empty text", record("0", "X"), query(999, 1, 7, ""), false},
      {"chain brand left out", record("230", "", " VERRIER ROYAL "), query(230, 1), false},
      {"chain brand in other case kept", record("230", "", "Verrier Royal"), query(230, 1), true},
      {"chain brand kept in chain-shop mode", record("230", "", "VERRIER ROYAL"), query(230, 1, 0, "", true), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // SCOPED_TRACE puts the row's name on any failure.
    EXPECT_EQ(rudevi::record_matches(r.record, r.query), r.expected);
  }
}

TEST(LensSearch, SexCodesNameTheirWords) {
  // The code is the index into this list. Codes outside 0 to 7 give an empty text.
  const char* expected[] = {"", "FEMME", "HOMME", "MIXTE", "HOMMEMIXTE", "FEMMEMIXTE", "HOMMEFEMME", "HOMMEFEMMEMIXTE"};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(rudevi::sex_text(code), expected[code]) << code;
  EXPECT_EQ(rudevi::sex_text(8), "");
  EXPECT_EQ(rudevi::sex_text(-1), "");
}

TEST(LensSearch, CheckBoxesToggleTheirWord) {
  // Old code 0 to 7 -> new code, for cbFemme, cbHomme, cbMixte.
  const int femme[] = {1, 0, 6, 5, 7, 3, 2, 4};
  const int homme[] = {2, 6, 0, 4, 3, 7, 1, 5};
  const int mixte[] = {3, 5, 4, 0, 2, 1, 7, 6};
  // Each table is its own inverse. For example, femme takes 0 to 1 and 1 back to 0, and 2 to 6 and
  // 6 back to 2, so a second click undoes the first.
  for (int code = 0; code < 8; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(rudevi::toggle_sex(code, rudevi::SexWord::Femme), femme[code]);
    EXPECT_EQ(rudevi::toggle_sex(code, rudevi::SexWord::Homme), homme[code]);
    EXPECT_EQ(rudevi::toggle_sex(code, rudevi::SexWord::Mixte), mixte[code]);
  }
  // A code outside 0 to 7 comes back unchanged.
  EXPECT_EQ(rudevi::toggle_sex(9, rudevi::SexWord::Femme), 9);
}

TEST(LensSearch, ThePrecisionWheelTurnsBothWaysWithItsGlyphs) {
  struct Row {
    int precision;
    bool left;
    int expected;
    const char* glyph;
  };
  // Left steps 1→2→3→1, and right runs the other way. The glyph number falls as precision rises: 1
  // gives precision6, 2 gives precision5 and 3 gives precision4. Codes 0 and 7 fall back to the
  // plain precision.bmp.
  const Row rows[] = {
      {1, true, 2, "..\\IMAGES\\precision5.bmp"},  {2, true, 3, "..\\IMAGES\\precision4.bmp"},
      {3, true, 1, "..\\IMAGES\\precision6.bmp"},  {1, false, 3, "..\\IMAGES\\precision4.bmp"},
      {3, false, 2, "..\\IMAGES\\precision5.bmp"}, {2, false, 1, "..\\IMAGES\\precision6.bmp"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.precision) + (r.left ? " left" : " right"));
    const int p = rudevi::step_precision(r.precision, r.left);
    EXPECT_EQ(p, r.expected);
    EXPECT_STREQ(rudevi::precision_glyph(p), r.glyph);
  }
  EXPECT_STREQ(rudevi::precision_glyph(0), "..\\IMAGES\\precision.bmp");
  EXPECT_STREQ(rudevi::precision_glyph(7), "..\\IMAGES\\precision.bmp");
}

rudevi::SelectionTable table_of(const std::vector<dbftest::RecordSpec>& records) {
  dbftest::TableSpec spec;
  spec.languageDriver = 0x02;  // code page 850
  spec.fields = dbftest::selection_fields();
  spec.records = records;
  const auto bytes = dbftest::write_dbf(spec);
  // The table is read from the bytes in memory, with no file involved.
  return rudevi::selection_table(bytes.data(), bytes.size());
}

TEST(LensSearch, HitsAreTheStemsOfMatchingRecordsInTableOrder) {
  // Record AR02 would match 231 at precision 2 but is marked deleted. AR03 carries the chain
  // brand. " ar05" (330) and the last record (130) are each one digit off. The last stem's bytes
  // come back converted from the table's code page, as the expected value shows.
  const auto table = table_of({
      dbftest::selection_record("AR01", "LUNOR", "FEMME", "230"),
      dbftest::selection_record("AR02", "LUNOR", "FEMME", "231", true),  // deleted
      dbftest::selection_record("AR03", "VERRIER ROYAL", "FEMME", "230"),
      dbftest::selection_record("AR04", "LUNOR", "HOMME", "x1"),  // not a number: the search goes on
      dbftest::selection_record(" ar05", "LUNOR", "FEMME", "330"),
      dbftest::selection_record("\x90T\x90", "LUNOR", "FEMME", "130"),
  });
  ASSERT_EQ(table.status, rudevi::TableStatus::Open);
  // Hits keep table order and the stems as stored, including the leading blank and lower case of "
  // ar05".
  EXPECT_EQ(rudevi::search_lenses(table, query(230, 2)), (std::vector<std::string>{"AR01", " ar05", "\xc9T\xc9"}));
  EXPECT_EQ(rudevi::search_lenses(table, query(230, 2, 0, "", true)),
            (std::vector<std::string>{"AR01", "AR03", " ar05", "\xc9T\xc9"}));
  // Code 999 with sex code 2 picks AR04 on its HOMME sex alone, so its non-numeric code is never
  // read.
  EXPECT_EQ(rudevi::search_lenses(table, query(999, 1, 2, "HOMME")), (std::vector<std::string>{"AR04"}));
  EXPECT_TRUE(rudevi::search_lenses(table, query(999, 3)).empty());
}

TEST(LensSearch, TheListStopsAt600Hits) {
  std::vector<dbftest::RecordSpec> records;
  // All 700 records match code 5 at precision 1, so only the cap limits the list, and it keeps the
  // first 600 in table order.
  for (int i = 0; i < 700; ++i)
    records.push_back(dbftest::selection_record("L" + std::to_string(i), "B", "MIXTE", "5"));
  const auto hits = rudevi::search_lenses(table_of(records), query(5, 1));
  ASSERT_EQ(hits.size(), 600u);
  EXPECT_EQ(hits.front(), "L0");
  EXPECT_EQ(hits.back(), "L599");
}

TEST(LensSearch, AMissingOrUnreadableTableIsReportedAndFindsNothing) {
  testfs::TempFolder folder;
  const SearchQuery q = query(999, 1, 1, "FEMME");
  const auto missing = rudevi::open_selection_table("select.dbf");
  EXPECT_EQ(missing.status, rudevi::TableStatus::Missing);
  // Each problem status has its own message, and a table with a problem gives an empty hit list
  // rather than failing.
  EXPECT_EQ(rudevi::table_problem_message(missing.status),
            "Table de s\xe9lection introuvable : ..\\fichier\\select.dbf");
  EXPECT_TRUE(rudevi::search_lenses(missing, q).empty());

  // Bytes that are not a DBF header make the table Unreadable.
  testfs::write("select.dbf", std::string("not a table at all, but long enough for a header"));
  const auto garbage = rudevi::open_selection_table("select.dbf");
  EXPECT_EQ(garbage.status, rudevi::TableStatus::Unreadable);
  EXPECT_EQ(rudevi::table_problem_message(garbage.status), "Table de s\xe9lection illisible : ..\\fichier\\select.dbf");
  EXPECT_TRUE(rudevi::search_lenses(garbage, q).empty());

  // A table without the eyebrow code field cannot be searched.
  dbftest::TableSpec spec;
  spec.fields = {{"NOM_FICHIE", 'C', 50}, {"ZUVEVAS", 'C', 50}, {"SEXE", 'C', 50}};
  spec.records = {{{"AR01", "LUNOR", "FEMME"}}};
  testfs::write("select.dbf", dbftest::write_dbf(spec));
  EXPECT_EQ(rudevi::open_selection_table("select.dbf").status, rudevi::TableStatus::Unreadable);

  // With TYPE_SOURC added, the same table opens. Its Open status has an empty message, and AR01
  // matches on sex alone.
  spec.fields.push_back({"TYPE_SOURC", 'C', 50});
  spec.records = {{{"AR01", "LUNOR", "FEMME", "1"}}};
  testfs::write("select.dbf", dbftest::write_dbf(spec));
  const auto good = rudevi::open_selection_table("select.dbf");
  ASSERT_EQ(good.status, rudevi::TableStatus::Open);
  EXPECT_EQ(rudevi::table_problem_message(good.status), "");
  EXPECT_EQ(rudevi::search_lenses(good, q), (std::vector<std::string>{"AR01"}));
}

TEST(LensSearch, ASelectionFramesHitsOnlyWhenItFoundSome) {
  rudevi::SearchState s;
  // `selection_closed` reports whether the hit list has entries, and sets highlightHits to 1 only
  // when it does.
  EXPECT_FALSE(rudevi::selection_closed(s));
  EXPECT_EQ(s.highlightHits, 0);
  s.HitList = {"AR01"};
  EXPECT_TRUE(rudevi::selection_closed(s));
  EXPECT_EQ(s.highlightHits, 1);
  EXPECT_EQ(s.HitCount(), 1u);
  s.HitList.clear();
  EXPECT_FALSE(rudevi::selection_closed(s));
  EXPECT_EQ(s.highlightHits, 1);  // never cleared
}

TEST(LensSearch, TheCriteriaStartAsAtLoading) {
  // The criteria start with code 999, meaning no code, with no sex, precision 2 and face shape 0.
  const rudevi::SelectionCriteria c;
  EXPECT_EQ(c.EyebrowCode, 999);
  EXPECT_EQ(c.SexCode, 0);
  EXPECT_EQ(c.SexText, "");
  EXPECT_EQ(c.Precision, 2);
  EXPECT_EQ(c.FaceShape, 0);
}

}  // namespace
