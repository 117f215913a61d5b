/*
 * Parses a dBase table from a byte buffer in one pass. The version byte chooses the header and
 * descriptor sizes; the header's counts and lengths are read and checked against each other and
 * the buffer; descriptors are read up to the end mark with running offsets. Records not flagged
 * deleted are then copied without their flag into one contiguous buffer, which text() slices by
 * record and field offset.
 */
#include "drilledlens/dbase_table.h"

#include "common/ansi_text.h"
#include "common/byte_reader.h"

namespace dbase {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kLevel7HeaderSize = 68;  // with the language driver name
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kLevel7DescriptorSize = 48;
constexpr std::uint8_t kDescriptorEnd = 0x0D;
constexpr std::uint8_t kDeleted = '*';

// dBase III and IV tables carry 3 in the low bits of their version byte
// (0x03, 0x83, 0x8B...), level 7 tables 4 (0x04, 0x8C).
enum class Level { Unknown, DBase3, Level7 };

Level level_of(std::uint8_t version) {
  // Only the low three bits count: 0x83 gives 3, dBase III/IV; 0x8C gives 4, level 7.
  switch (version & 0x07) {
    case 3:
      return Level::DBase3;
    case 4:
      return Level::Level7;
    default:
      return Level::Unknown;
  }
}

// A zero-padded name of at most n bytes.
std::string padded_name(const std::uint8_t* p, std::size_t n) {
  std::size_t len = 0;
  while (len < n && p[len] != 0) ++len;
  return std::string(reinterpret_cast<const char*>(p), len);
}

bool is_blank(char c) { return c == ' '; }

ReadResult failure(Error e) { return ReadResult{std::nullopt, e}; }

}  // namespace

ReadResult read(const std::uint8_t* data, std::size_t size) {
  bytes::Reader in(data, size);
  std::uint8_t version = 0;
  // size is checked against the 32-byte header before any byte is read.
  if (size < kHeaderSize || !in.u8(version)) return failure(Error::TooShort);
  const Level level = level_of(version);
  if (level == Level::Unknown) return failure(Error::UnknownVersion);
  const std::size_t header_size = level == Level::Level7 ? kLevel7HeaderSize : kHeaderSize;
  const std::size_t descriptor_size = level == Level::Level7 ? kLevel7DescriptorSize : kDescriptorSize;
  if (size < header_size) return failure(Error::TooShort);

  std::uint32_t record_count = 0;
  std::uint16_t header_length = 0;
  std::uint16_t record_length = 0;
  std::uint8_t driver = 0;
  // Reading from offset 1: the count at 4, the header and record lengths at 8 and 10, the driver
  // byte at 29; size already covers these bytes.
  in.skip(3);  // date of the last update
  in.u32(record_count);
  in.u16(header_length);
  in.u16(record_length);
  in.seek(29);
  in.u8(driver);
  // At least one byte must follow the fixed header, for the end mark; two dBase III descriptors
  // need 32 + 64 + 1 = 97.
  if (header_length > size || header_length < header_size + 1) return failure(Error::BadHeaderLength);

  Table t;
  t.version_ = version;
  t.language_driver_ = driver;
  t.code_page_ = oem_code_page(driver);
  if (t.code_page_ == OemCodePage::None && level == Level::Level7) {
    // A level 7 table whose driver byte maps to no code page is tried by the 32-byte name that
    // follows the fixed header.
    t.code_page_ = oem_code_page(padded_name(data + kHeaderSize, 32));
  }

  // Descriptors until the end mark, all inside the header.
  std::size_t pos = header_size;
  std::size_t offset = 0;
  while (pos < header_length && data[pos] != kDescriptorEnd) {
    // A descriptor must fit entirely before header_length.
    if (header_length - pos < descriptor_size) return failure(Error::BadDescriptors);
    const std::uint8_t* d = data + pos;
    Field f;
    if (level == Level::Level7) {
      f.name = padded_name(d, 32);
      f.type = static_cast<char>(d[32]);
      f.length = d[33];
      f.decimals = d[34];
    } else {
      f.name = padded_name(d, 11);
      f.type = static_cast<char>(d[11]);
      f.length = d[16];
      f.decimals = d[17];
    }
    f.offset = offset;
    offset += f.length;
    t.fields_.push_back(std::move(f));
    pos += descriptor_size;
  }
  // Reaching header_length without the end mark, or finding no field, is rejected.
  if (t.fields_.empty() || pos >= header_length) return failure(Error::BadDescriptors);
  // The record length counts the deletion flag: fields of 10 and 5 need 16.
  if (record_length != offset + 1) return failure(Error::BadRecordLength);

  // Records: the header's count must fit in what follows the header.
  const std::uint64_t needed = static_cast<std::uint64_t>(record_count) * record_length;
  // The product is taken in 64 bits, so a huge count cannot wrap before the comparison.
  if (needed > size - header_length) return failure(Error::Truncated);
  t.record_length_ = offset;
  std::size_t live = 0;
  // A first pass counts live records so the buffer is reserved once at its exact size.
  for (std::uint32_t i = 0; i < record_count; ++i) {
    if (data[header_length + static_cast<std::size_t>(i) * record_length] != kDeleted) ++live;
  }
  t.record_count_ = live;
  t.records_.reserve(live * offset);
  for (std::uint32_t i = 0; i < record_count; ++i) {
    const std::uint8_t* r = data + header_length + static_cast<std::size_t>(i) * record_length;
    // Copies bytes 1 to record_length - 1, leaving the flag out.
    if (r[0] != kDeleted) t.records_.insert(t.records_.end(), r + 1, r + record_length);
  }
  return ReadResult{std::move(t), Error::None};
}

std::optional<std::size_t> Table::find_field(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The first match wins when names repeat.
    if (ansi::equal_ignoring_case(fields_[i].name, name)) return i;
  }
  return std::nullopt;
}

std::string Table::text(std::size_t record, std::size_t field) const {
  if (record >= record_count() || field >= fields_.size()) return {};
  const Field& f = fields_[field];
  // Records lie back to back: in 15-byte records, record 2's field at offset 10 starts at byte 40.
  std::string_view raw(reinterpret_cast<const char*>(records_.data() + record * record_length_ + f.offset), f.length);
  if (f.type == 'C') raw = raw.substr(0, raw.find('\0'));
  std::size_t end = raw.size();
  while (end > 0 && is_blank(raw[end - 1])) --end;
  std::size_t begin = 0;
  // Only N and F fields lose leading blanks.
  if (f.type == 'N' || f.type == 'F') {
    while (begin < end && is_blank(raw[begin])) ++begin;
  }
  return to_ansi(code_page_, raw.substr(begin, end - begin));
}

}  // namespace dbase
