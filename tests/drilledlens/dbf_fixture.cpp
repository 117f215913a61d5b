/*
 * Builds dBase table bytes from a `TableSpec`. The header gets the record count and header and
 * record lengths computed from the spec, one descriptor per field in the 32- or 48-byte layout
 * chosen by the version byte, and the 0x0D terminator. Records are then appended as blank-padded
 * texts behind their deletion flags, optionally followed by 0x1A. Two helpers give the selection
 * table's fields and records.
 */
#include "tests/drilledlens/dbf_fixture.h"

#include <algorithm>

namespace dbftest {
namespace {

// Little-endian; only the low 16 bits of `v` are kept.
void put16(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// Copies at most `width` bytes, so longer names are cut. The rest stays zero from the buffer's
// initialisation.
void put_name(std::vector<std::uint8_t>& b, std::size_t at, const std::string& name, std::size_t width) {
  for (std::size_t i = 0; i < name.size() && i < width; ++i) b[at + i] = static_cast<std::uint8_t>(name[i]);
}

}  // namespace

std::vector<std::uint8_t> write_dbf(const TableSpec& spec) {
  // Low three bits equal to 4 mark level 7, for example 0x04 or 0x8C.
  const bool level7 = (spec.version & 0x07) == 4;
  const std::size_t header = level7 ? 68 : 32;
  const std::size_t descriptor = level7 ? 48 : 32;
  // For example, two fields in the older layout give 32 + 64 + 1 = 97.
  const std::size_t header_length = header + descriptor * spec.fields.size() + 1;
  // The leading 1 is the deletion flag byte.
  std::size_t record_length = 1;
  for (const FieldSpec& f : spec.fields) record_length += f.length;

  std::vector<std::uint8_t> b(header_length, 0);
  b[0] = spec.version;
  b[1] = 124;  // 2024-05-17
  b[2] = 5;
  b[3] = 17;
  // The count includes deleted records.
  put32(b, 4, static_cast<std::uint32_t>(spec.records.size()));
  put16(b, 8, static_cast<unsigned>(header_length));
  put16(b, 10, static_cast<unsigned>(record_length));
  b[29] = spec.languageDriver;
  // The level 7 driver name fills bytes 32–63, before the descriptors at 68.
  if (level7) put_name(b, 32, spec.driverName, 32);
  std::size_t at = header;
  for (const FieldSpec& f : spec.fields) {
    if (level7) {
      put_name(b, at, f.name, 32);
      b[at + 32] = static_cast<std::uint8_t>(f.type);
      b[at + 33] = f.length;
      b[at + 34] = f.decimals;
    } else {
      put_name(b, at, f.name, 10);
      b[at + 11] = static_cast<std::uint8_t>(f.type);
      b[at + 16] = f.length;
      b[at + 17] = f.decimals;
    }
    at += descriptor;
  }
  // The terminator is the last byte of the `header_length` buffer.
  b[at] = 0x0D;

  for (const RecordSpec& r : spec.records) {
    b.push_back(r.deleted ? '*' : ' ');
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
      const FieldSpec& f = spec.fields[i];
      // Missing values become blank fields.
      std::string v = i < r.values.size() ? r.values[i] : std::string();
      // Cutting first keeps `f.length - v.size()` from wrapping below zero.
      v.resize(std::min<std::size_t>(v.size(), f.length));
      const std::string pad(f.length - v.size(), ' ');
      // 'N' and 'F' cells are right-aligned; all other types are left-aligned.
      const std::string cell = f.type == 'N' || f.type == 'F' ? pad + v : v + pad;
      b.insert(b.end(), cell.begin(), cell.end());
    }
  }
  if (spec.endOfFileMark) b.push_back(0x1A);
  return b;
}

std::vector<FieldSpec> selection_fields() {
  return {{"N_", 'N', 10, 0}, {"NOM_FICHIE", 'C', 50}, {"ZUVEVAS", 'C', 50},   {"TYPE_FORME", 'C', 50},
          {"SEXE", 'C', 50},  {"TYPE_VISAG", 'C', 50}, {"TYPE_SOURC", 'C', 50}};
}

RecordSpec selection_record(const std::string& stem, const std::string& brand, const std::string& sex,
                            const std::string& code, bool deleted) {
  // The values follow the order of `selection_fields`. N_, TYPE_FORME and TYPE_VISAG get fixed
  // values.
  return {{"1", stem, brand, "RONDE", sex, "OVALE", code}, deleted};
}

}  // namespace dbftest
