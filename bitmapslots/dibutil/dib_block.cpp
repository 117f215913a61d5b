/*
 * Reads the layout fields of a packed DIB from a block of known size, and builds the
 * 40-byte-header DIBs the library uses. Each reader starts from header_size, which decides between
 * core and info offsets, and checks a field against the block size before reading it, giving
 * nullopt when the field is not there. Dib::create sizes the block from row_length and the full
 * colour table of the depth, zero-fills it and writes the header with restore_header.
 */
#include "bitmapslots/dibutil/dib_block.h"

#include <exception>
#include <limits>

#include "common/packed_dib.h"

namespace dibutil {
namespace {

using dib::read_u16;
using dib::read_u32;

// Callers pass only small constant offsets, so the sum stays far below the size_t range.
bool holds(std::size_t size, std::size_t offset, std::size_t bytes) { return offset + bytes <= size; }

std::optional<std::uint16_t> field16(const std::uint8_t* block, std::size_t size, std::size_t core_offset,
                                     std::size_t info_offset) {
  const std::uint32_t header = header_size(block, size);
  // 0 stands for a block shorter than 4 bytes; a header size of 12 selects the core offsets, and
  // any other size, not only 40, selects the info offsets.
  if (header == 0) return std::nullopt;
  const std::size_t offset = header == kCoreHeaderSize ? core_offset : info_offset;
  if (!holds(size, offset, 2)) return std::nullopt;
  return read_u16(block + offset);
}

// For example, 1 bit gives 2 entries and 8 bits give 256; 16, 24 or 32 bits give 0, so those
// depths have no table.
std::uint64_t full_table_entries(std::uint32_t bits) { return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0; }

}  // namespace

std::uint32_t header_size(const std::uint8_t* block, std::size_t size) {
  // Each reader here treats 0 as unreadable.
  return block && size >= 4 ? read_u32(block) : 0;
}

std::optional<std::uint16_t> dib_width(const std::uint8_t* block, std::size_t size) {
  // Core width at 4, 16 bits; info biWidth at 4, of which the low half is read.
  return field16(block, size, 4, 4);
}

std::optional<std::uint16_t> dib_height(const std::uint8_t* block, std::size_t size) {
  // Core height at 6; info biHeight at 8, low half, so a top-down height of -1 reads as 65535.
  return field16(block, size, 6, 8);
}

std::optional<std::uint64_t> colour_table_size(const std::uint8_t* block, std::size_t size) {
  const std::uint32_t header = header_size(block, size);
  if (header == kCoreHeaderSize) {
    if (!holds(size, 10, 2)) return std::nullopt;
    // A core header's biBitCount is at 10; for example, 8 bits give 256 * 3 = 768 bytes.
    return full_table_entries(read_u16(block + 10)) * 3;
  }
  // biBitCount at 14, biClrUsed at 32.
  if (header < 36 || !holds(size, 32, 4)) return std::nullopt;
  // biClrUsed is taken as it stands, even when it is above the depth's full table: 20 gives 80
  // bytes, and 0 at 8 bits gives 1024.
  const std::uint32_t used = read_u32(block + 32);
  return (used != 0 ? used : full_table_entries(read_u16(block + 14))) * 4;
}

std::optional<std::uint64_t> dib_bits(const std::uint8_t* block, std::size_t size) {
  const auto table = colour_table_size(block, size);
  if (!table) return std::nullopt;
  // For an 8-bit info DIB, pixels start at 40 + 1024 = 1064.
  return header_size(block, size) + *table;
}

std::optional<Dib> Dib::create(std::int32_t width, std::int32_t height, int bits) {
  if (width < 1 || height < 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) return std::nullopt;
  // For example, width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
  const std::uint64_t stride = row_length(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(width));
  const std::uint64_t table = full_table_entries(static_cast<std::uint32_t>(bits)) * 4;
  const std::uint64_t image = stride * static_cast<std::uint64_t>(height);  // below 2^64: both under 2^32
  // The image size is a 32-bit header field.
  if (image > std::numeric_limits<std::uint32_t>::max() ||
      kInfoHeaderSize + table + image > std::numeric_limits<std::size_t>::max() / 2) {
    return std::nullopt;
  }
  Dib d;
  d.width_ = width;
  d.height_ = height;
  d.bits_ = bits;
  d.stride_ = static_cast<std::size_t>(stride);
  d.table_ = static_cast<std::size_t>(table);
  try {
    // Zero-fills the header, the colour table and the rows together.
    d.block_.assign(static_cast<std::size_t>(kInfoHeaderSize + table + image), 0);
  } catch (const std::exception&) {  // bad_alloc, or length_error on 32-bit
    return std::nullopt;
  }
  // The header is written only once the allocation has succeeded; the colour table stays zero.
  d.restore_header();
  return d;
}

// The resolution fields at 24 to 31 are not rewritten; they keep whatever create or the last
// system call left in them.
void Dib::restore_header() {
  std::uint8_t* h = block_.data();
  dib::write_u32(h + 0, kInfoHeaderSize);
  dib::write_u32(h + 4, static_cast<std::uint32_t>(width_));
  dib::write_u32(h + 8, static_cast<std::uint32_t>(height_));
  dib::write_u16(h + 12, 1);
  dib::write_u16(h + 14, static_cast<std::uint16_t>(bits_));
  dib::write_u32(h + 16, 0);  // BI_RGB
  dib::write_u32(h + 20, static_cast<std::uint32_t>(image_bytes()));
  dib::write_u32(h + 32, 0);  // the full colour table
  dib::write_u32(h + 36, 0);
}

Rows24 Dib::rows24() {
  // An empty view has zero sides, so loops over it run no times.
  if (bits_ != 24) return {};
  return {width_, height_, stride_, bits()};
}

}  // namespace dibutil
