// Builds the bytes of small dBase tables for the tests and the fuzz seeds:
// dBase III/IV (32-byte field descriptors) or level 7 (48-byte ones, told
// by the version byte), records given as texts, some marked deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dbftest {

struct FieldSpec {
  std::string name;
  char type = 'C';
  std::uint8_t length = 0;
  std::uint8_t decimals = 0;
};

struct RecordSpec {
  std::vector<std::string> values;  // one per field; 'C' left-aligned, 'N'/'F' right-aligned, blank-padded
  bool deleted = false;
};

struct TableSpec {
  std::uint8_t version = 0x03;         // 0x03 dBase III, 0x04 level 7...
  std::uint8_t languageDriver = 0x57;  // ANSI
  std::string driverName;              // level 7 only
  std::vector<FieldSpec> fields;
  std::vector<RecordSpec> records;
  bool endOfFileMark = true;  // the 0x1A after the last record
};

// Header length, record length and record count as the fields and records
// give them.
std::vector<std::uint8_t> write_dbf(const TableSpec& spec);

// The fields of the selection table select.dbf: N_ (numeric, 10 wide),
// then NOM_FICHIE, ZUVEVAS, TYPE_FORME, SEXE, TYPE_VISAG, TYPE_SOURC, texts
// of 50.
std::vector<FieldSpec> selection_fields();

// One record of the selection table from the values the search reads.
RecordSpec selection_record(const std::string& stem, const std::string& brand, const std::string& sex,
                            const std::string& code, bool deleted = false);

}  // namespace dbftest
