/*
 * Tests `dbase::read` on dBase tables, either assembled by hand or built with the `write_dbf`
 * fixture and then damaged in one place. Successful reads are checked for version, fields, code
 * page, live-record filtering, text trimming and the translation of OEM bytes to the ANSI bytes
 * the comments name. Each damaged table must be refused with a specific `dbase::Error`. The prefix
 * test reads every cut of a valid file to show that reads stay inside the given buffer.
 */
#include "drilledlens/dbase_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/drilledlens/dbf_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the bytes of `s` into `b` starting at `at`. The caller must have sized `b` to hold them.
void put(Bytes& b, std::size_t at, const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) b[at + i] = static_cast<std::uint8_t>(s[i]);
}

// A dBase III table assembled byte by byte: one character field NAME of 4,
// three records, the second deleted, code page 437.
Bytes hand_made_table() {
  // 81 bytes: the 65-byte header, three 5-byte records and the 0x1A end byte.
  Bytes b(65 + 3 * 5 + 1, 0);
  b[0] = 0x03;
  b[4] = 3;      // records
  b[8] = 65;     // header length: 32 + 32 + 1
  b[10] = 5;     // record length: flag + 4
  b[29] = 0x01;  // US MS-DOS, code page 437
  put(b, 32, "NAME");
  // In the 32-byte descriptor layout, the type letter sits at offset 11 and the length at offset
  // 16.
  b[32 + 11] = 'C';
  b[32 + 16] = 4;
  b[64] = 0x0D;
  // Each record starts with its flag byte: a blank for a live record, '*' for a deleted one.
  put(b, 65, " AB  ");
  put(b, 70, "*XYZW");
  put(b, 75, " \x82t\x9c ");
  b[80] = 0x1A;
  return b;
}

TEST(DbaseTable, AHandMadeDbase3TableGivesItsLiveRecordsTranslated) {
  const dbase::ReadResult r = dbase::read(hand_made_table());
  ASSERT_TRUE(r.table);
  EXPECT_EQ(r.error, dbase::Error::None);
  const dbase::Table& t = *r.table;
  EXPECT_EQ(t.version(), 0x03);
  EXPECT_EQ(t.code_page(), dbase::OemCodePage::Cp437);
  ASSERT_EQ(t.fields().size(), 1u);
  EXPECT_EQ(t.fields()[0].name, "NAME");
  EXPECT_EQ(t.fields()[0].type, 'C');
  EXPECT_EQ(t.fields()[0].length, 4);
  // Three records are stored and one is deleted, leaving two.
  ASSERT_EQ(t.record_count(), 2u);
  EXPECT_EQ(t.text(0, 0), "AB");
  EXPECT_EQ(t.text(1, 0), "\xe9t\xa3");  // e acute, t, pound sign
  // Out-of-range record or field indexes give an empty text rather than failing.
  EXPECT_EQ(t.text(2, 0), "");           // past the last record
  EXPECT_EQ(t.text(0, 1), "");           // past the last field
}

TEST(DbaseTable, ALevel7TableHas48ByteDescriptorsAfterA68ByteHeader) {
  dbftest::TableSpec spec;
  spec.version = 0x04;
  spec.languageDriver = 0;
  spec.driverName = "DB850FR0";
  // Level 7 descriptors hold names longer than the 10 characters of the older layout; this one has
  // 28.
  spec.fields = {{"A_LONG_FIELD_NAME_OF_LEVEL_7", 'C', 6}, {"QTY", 'N', 5, 1}};
  spec.records = {{{"LUNE", "2.5"}}, {{"X", "1"}, true}, {{"\x90T\x90", "-10.0"}}};
  const Bytes file = dbftest::write_dbf(spec);
  // The fixture's layout, checked by hand: header 68, two descriptors of 48,
  // the end mark.
  ASSERT_EQ(file[8] | (file[9] << 8), 68 + 2 * 48 + 1);
  ASSERT_EQ(file[68 + 32], 'C');
  ASSERT_EQ(file[68 + 33], 6);
  ASSERT_EQ(file[68 + 48 + 32], 'N');
  ASSERT_EQ(file[68 + 96], 0x0D);

  const dbase::ReadResult r = dbase::read(file);
  ASSERT_TRUE(r.table);
  const dbase::Table& t = *r.table;
  ASSERT_EQ(t.fields().size(), 2u);
  EXPECT_EQ(t.fields()[0].name, "A_LONG_FIELD_NAME_OF_LEVEL_7");
  EXPECT_EQ(t.fields()[1].decimals, 1);
  // Offsets count from the first data byte, after the deletion flag, so QTY starts right after A's
  // 6 bytes.
  EXPECT_EQ(t.fields()[1].offset, 6u);
  // The driver byte is 0: the driver's name gives code page 850.
  EXPECT_EQ(t.code_page(), dbase::OemCodePage::Cp850);
  ASSERT_EQ(t.record_count(), 2u);
  EXPECT_EQ(t.text(0, 0), "LUNE");
  EXPECT_EQ(t.text(0, 1), "2.5");
  EXPECT_EQ(t.text(1, 0), "\xc9T\xc9");  // E acute capital
  EXPECT_EQ(t.text(1, 1), "-10.0");
}

TEST(DbaseTable, TextsLoseTheirRightPaddingAsTheTableEngineGivesThem) {
  dbftest::TableSpec spec;
  spec.fields = {{"C1", 'C', 8}, {"N1", 'N', 8, 2}, {"D1", 'D', 8}};
  spec.records = {{{"  left", "12.50", "20240517"}}, {{"", "", ""}}};
  Bytes file = dbftest::write_dbf(spec);
  // A zero byte inside a character field ends its text.
  const std::size_t second_record = file[8] + 1 + 8 + 8 + 8 + 1;
  // The explicit length of 8 keeps the embedded zero byte in the string.
  put(file, second_record, std::string("AB\0CD   ", 8));
  const auto r = dbase::read(file);
  ASSERT_TRUE(r.table);
  EXPECT_EQ(r.table->text(0, 0), "  left");  // blanks on the left stay
  // `write_dbf` stores numbers right-aligned ("   12.50"); they come back with blanks trimmed from
  // both sides.
  EXPECT_EQ(r.table->text(0, 1), "12.50");   // numbers lose both sides
  EXPECT_EQ(r.table->text(0, 2), "20240517");
  EXPECT_EQ(r.table->text(1, 0), "AB");
  EXPECT_EQ(r.table->text(1, 1), "");
}

TEST(DbaseTable, RecordsComeInFileOrderWithoutTheDeletedOnes) {
  dbftest::TableSpec spec;
  spec.fields = {{"K", 'C', 3}};
  // Records 1, 4 and 7 are marked deleted, so seven of the ten remain.
  for (int i = 0; i < 10; ++i) spec.records.push_back({{std::to_string(i)}, i % 3 == 1});
  const auto r = dbase::read(dbftest::write_dbf(spec));
  ASSERT_TRUE(r.table);
  const std::vector<std::string> expected = {"0", "2", "3", "5", "6", "8", "9"};
  ASSERT_EQ(r.table->record_count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.table->text(i, 0), expected[i]) << i;
}

TEST(DbaseTable, FieldsAreFoundWhateverTheLetterCase) {
  dbftest::TableSpec spec;
  spec.fields = dbftest::selection_fields();
  const auto r = dbase::read(dbftest::write_dbf(spec));
  ASSERT_TRUE(r.table);
  // Returns a zero-based index. The name matches whole and ignores case, so the 11-letter
  // TYPE_SOURCE does not find the stored 10-letter TYPE_SOURC.
  EXPECT_EQ(r.table->find_field("nom_fichie"), 1u);
  EXPECT_EQ(r.table->find_field("TYPE_SOURC"), 6u);
  EXPECT_EQ(r.table->find_field("TYPE_SOURCE"), std::nullopt);
  EXPECT_EQ(r.table->record_count(), 0u);
}

TEST(DbaseTable, TheLanguageDriverChoosesTheTranslation) {
  struct Row {
    const char* name;
    std::uint8_t driver;
    std::string stored;
    std::string expected;
  };
  // Drivers 0x57 and 0 leave bytes as stored. 0x0D and 0x10 translate from OEM 437 and 850. 0x65
  // is read untranslated.
  const Row rows[] = {
      {"ANSI driver: as stored", 0x57, "\xe9t\xe9", "\xe9t\xe9"},
      {"no driver: as stored", 0x00, "\x82", "\x82"},
      {"French OEM 437", 0x0D,
       "\x82l\x8a"
       "ve",
       "\xe9l\xe8ve"},
      {"German OEM 850", 0x10,
       "Gr\xe1\x94"
       "e",
       "Gr\xdf\xf6"
       "e"},
      {"Russian OEM 866: not translated", 0x65, "\x82\x9c", "\x82\x9c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dbftest::TableSpec spec;
    spec.languageDriver = row.driver;
    spec.fields = {{"T", 'C', 10}};
    spec.records = {{{row.stored}}};
    const auto r = dbase::read(dbftest::write_dbf(spec));
    ASSERT_TRUE(r.table);
    EXPECT_EQ(r.table->text(0, 0), row.expected);
  }
}

TEST(DbaseTable, EndMarkAndBytesAfterTheLastRecordDoNotCount) {
  dbftest::TableSpec spec;
  spec.fields = {{"K", 'C', 2}};
  spec.records = {{{"a"}}, {{"b"}}};
  spec.endOfFileMark = false;
  Bytes file = dbftest::write_dbf(spec);
  const auto plain = dbase::read(file);
  ASSERT_TRUE(plain.table);
  EXPECT_EQ(plain.table->record_count(), 2u);
  // The record count comes from the header, so an end mark and stray bytes after the records add
  // nothing.
  file.insert(file.end(), {0x1A, ' ', 'z', 'z'});
  const auto longer = dbase::read(file);
  ASSERT_TRUE(longer.table);
  EXPECT_EQ(longer.table->record_count(), 2u);
  EXPECT_EQ(longer.table->text(1, 0), "b");
}

// A valid two-field table of three records, to break in one place.
Bytes valid_table() {
  dbftest::TableSpec spec;
  spec.fields = {{"A", 'C', 4}, {"B", 'C', 3}};
  spec.records = {{{"x", "y"}}, {{"z", "w"}}, {{"u", "v"}}};
  // The header is 32 + 2 × 32 + 1 = 97. Each record is 1 + 4 + 3 = 8 bytes, and 97 + 24 + 1 gives
  // 122.
  return dbftest::write_dbf(spec);  // header 97, records of 8, end mark: 122 bytes
}

TEST(DbaseTable, EveryLengthIsCheckedAgainstTheOthersAndTheFileSize) {
  struct Row {
    const char* name;
    void (*damage)(Bytes&);
    dbase::Error expected;
  };
  // Offsets used by the damage: 4–7 record count, 8 header length (low byte), 10 record length, 32
  // first descriptor, 96 the 0x0D terminator. A header length of 80 ends inside the second
  // descriptor (64–95), while 20 ends before the first. The record length must equal 1 + 4 + 3 =
  // 8. A count of 0xFFFFFFFF must be reported as Truncated.
  const Row rows[] = {
      {"shorter than a header", [](Bytes& b) { b.resize(31); }, dbase::Error::TooShort},
      {"empty", [](Bytes& b) { b.clear(); }, dbase::Error::TooShort},
      {"FoxPro version", [](Bytes& b) { b[0] = 0x30; }, dbase::Error::UnknownVersion},
      {"FoxBase version", [](Bytes& b) { b[0] = 0x02; }, dbase::Error::UnknownVersion},
      {"level 7 version on a short file",
       [](Bytes& b) {
         // Version 0x04 asks for a 68-byte level 7 header, which 60 bytes cannot hold.
         b[0] = 0x04;
         b.resize(60);
       },
       dbase::Error::TooShort},
      {"header longer than the file",
       [](Bytes& b) {
         // Header length becomes 0x0100 = 256, past the 200 bytes that remain.
         b[8] = 0x00;
         b[9] = 0x01;
         b.resize(200);
       },
       dbase::Error::BadHeaderLength},
      {"header length cutting a descriptor", [](Bytes& b) { b[8] = 80; }, dbase::Error::BadDescriptors},
      {"header length below the header", [](Bytes& b) { b[8] = 20; }, dbase::Error::BadHeaderLength},
      {"no end mark after the descriptors", [](Bytes& b) { b[96] = 0; }, dbase::Error::BadDescriptors},
      {"no field at all", [](Bytes& b) { b[32] = 0x0D; }, dbase::Error::BadDescriptors},
      {"record length above the fields", [](Bytes& b) { b[10] = 9; }, dbase::Error::BadRecordLength},
      {"record length below the fields", [](Bytes& b) { b[10] = 7; }, dbase::Error::BadRecordLength},
      {"field longer than the record", [](Bytes& b) { b[32 + 16] = 200; }, dbase::Error::BadRecordLength},
      {"one record more than the file holds", [](Bytes& b) { b[4] = 4; }, dbase::Error::Truncated},
      {"last record cut", [](Bytes& b) { b.resize(97 + 8 * 3 - 1); }, dbase::Error::Truncated},
      {"four billion records", [](Bytes& b) { b[4] = b[5] = b[6] = b[7] = 0xFF; }, dbase::Error::Truncated},
  };
  // Checks that the undamaged table reads, so each failure below comes from its own damage.
  ASSERT_TRUE(dbase::read(valid_table()).table);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bytes b = valid_table();
    row.damage(b);
    const dbase::ReadResult r = dbase::read(b);
    EXPECT_FALSE(r.table);
    EXPECT_EQ(r.error, row.expected);
  }
}

TEST(DbaseTable, NothingPastTheBufferIsRead) {
  // Every prefix of a valid table is read or refused within its own bytes
  // (the sanitizers see any read past them).
  const Bytes whole = valid_table();
  // A table is expected exactly from n = 121, the header plus three records, because the end mark
  // is not required.
  for (std::size_t n = 0; n <= whole.size(); ++n) {
    SCOPED_TRACE(n);
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    // The pointer-and-size overload bounds the read by the prefix's own bytes.
    const dbase::ReadResult r = dbase::read(prefix.data(), prefix.size());
    EXPECT_EQ(static_cast<bool>(r.table), n >= 97 + 3 * 8);
  }
}

}  // namespace
