// A dBase table read from its bytes, as the table engine gives it to its
// readers: the fields of the header, then the records in their natural
// order without the deleted ones, each field as text.
//
// Accepted: dBase III/IV headers (32-byte field descriptors) and level 7
// headers (48-byte descriptors), told apart by the version byte. Every
// length in the header is checked against the others and against the
// buffer's size before anything is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drilledlens/oem_code_page.h"

namespace dbase {

enum class Error {
  None,
  TooShort,         // smaller than a header
  UnknownVersion,   // neither dBase III/IV nor level 7
  BadHeaderLength,  // the header length is below the header or beyond the file
  BadDescriptors,   // no field, a descriptor cut by the header's end, or no end mark
  BadRecordLength,  // the record length is not the sum of the field lengths
  Truncated,        // fewer record bytes than the header's record count needs
};

struct Field {
  std::string name;
  char type = 'C';
  std::uint8_t length = 0;
  std::uint8_t decimals = 0;
  std::size_t offset = 0;  // in the record, after the deletion flag
};

struct ReadResult;

class Table {
 public:
  std::uint8_t version() const { return version_; }
  std::uint8_t language_driver() const { return language_driver_; }
  OemCodePage code_page() const { return code_page_; }
  const std::vector<Field>& fields() const { return fields_; }

  // The first field of that name, letter case ignored.
  std::optional<std::size_t> find_field(std::string_view name) const;

  // Records not marked deleted, in file order.
  std::size_t record_count() const { return record_count_; }

  // The text of a field of a record, translated to ANSI: a character field
  // cut at its first zero byte and without its blanks on the right, a
  // numeric field without blanks on either side, other fields as stored
  // less their blanks on the right. Empty for an index out of range.
  std::string text(std::size_t record, std::size_t field) const;

 private:
  friend ReadResult read(const std::uint8_t* data, std::size_t size);

  std::uint8_t version_ = 0;
  std::uint8_t language_driver_ = 0;
  OemCodePage code_page_ = OemCodePage::None;
  std::vector<Field> fields_;
  std::size_t record_length_ = 0;  // without the deletion flag
  std::size_t record_count_ = 0;
  std::vector<std::uint8_t> records_;  // the kept records, flags removed
};

struct ReadResult {
  std::optional<Table> table;
  Error error = Error::None;
};

// The table of the bytes; nothing outside [data, data + size) is read and
// nothing of the buffer is kept.
ReadResult read(const std::uint8_t* data, std::size_t size);
inline ReadResult read(const std::vector<std::uint8_t>& file) { return read(file.data(), file.size()); }

}  // namespace dbase
