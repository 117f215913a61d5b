// Packed device-independent bitmaps of any depth: a header (the 40-byte
// BITMAPINFOHEADER, or in files the 12-byte BITMAPCOREHEADER), a colour
// table and the pixel rows, bottom-up, each padded to four bytes. The
// readers take the block and its size and never read past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bitmapslots/dibutil/rows24.h"

namespace dibutil {

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kCoreHeaderSize = 12;

// Bytes in one padded row.
constexpr std::uint64_t row_length(std::uint32_t bits_per_pixel, std::uint32_t width) {
  return (static_cast<std::uint64_t>(bits_per_pixel) * width + 31) / 32 * 4;
}

// The depth a bitmap of bits x planes is read or saved at: 1, 4, 8 or 24.
constexpr int depth_class(int bits) { return bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24; }

// The header's size field; 0 when the block is shorter than 4 bytes.
std::uint32_t header_size(const std::uint8_t* block, std::size_t size);

// Width and height as unsigned 16-bit values: the 16-bit fields of a core
// header, otherwise the low halves of the 32-bit fields. nullopt when the
// block does not hold the field.
std::optional<std::uint16_t> dib_width(const std::uint8_t* block, std::size_t size);
std::optional<std::uint16_t> dib_height(const std::uint8_t* block, std::size_t size);

// Bytes of the colour table: biClrUsed entries of 4 bytes when that field
// is set, else 2, 16 or 256 entries for 1, 4 or 8 bits per pixel (3-byte
// entries after a core header), none for deeper pictures. nullopt for a
// header too short to say.
std::optional<std::uint64_t> colour_table_size(const std::uint8_t* block, std::size_t size);

// Offset of the pixel rows: the header's size plus the colour table's.
std::optional<std::uint64_t> dib_bits(const std::uint8_t* block, std::size_t size);

// A packed DIB with a 40-byte header, as the library builds them from
// bitmaps: the full colour table of its depth (biClrUsed 0) and
// uncompressed rows.
class Dib {
 public:
  // Zeroed colour table and rows; nullopt for a side below 1, a depth other
  // than 1, 4, 8 or 24, or a block that does not fit in memory.
  static std::optional<Dib> create(std::int32_t width, std::int32_t height, int bits);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  int bit_count() const { return bits_; }
  std::size_t stride() const { return stride_; }
  std::size_t colour_table_bytes() const { return table_; }
  std::size_t image_bytes() const { return stride_ * static_cast<std::size_t>(height_); }

  // The header followed by the colour table (a BITMAPINFO).
  std::uint8_t* info() { return block_.data(); }
  const std::uint8_t* info() const { return block_.data(); }
  std::uint8_t* bits() { return block_.data() + kInfoHeaderSize + table_; }
  const std::uint8_t* bits() const { return block_.data() + kInfoHeaderSize + table_; }
  // Writes the layout fields back (size, sides, planes, depth, no
  // compression, image size, full colour table) after a system call that
  // may have changed them.
  void restore_header();
  // The rows of a 24-bit picture; empty for other depths.
  Rows24 rows24();

  const std::vector<std::uint8_t>& block() const { return block_; }

 private:
  Dib() = default;
  std::int32_t width_ = 0, height_ = 0;
  int bits_ = 0;
  std::size_t stride_ = 0, table_ = 0;
  std::vector<std::uint8_t> block_;
};

}  // namespace dibutil
