/*
 * Turns a packed DIB into the bytes of a BMP file, and reads a picture size from the first bytes
 * of a BMP file. make_bmp_file computes the image, table and file sizes in 64 bits. It rejects
 * anything beyond 32 bits or beyond the block, and only then allocates and copies. bmp_dimensions
 * checks the file header's size field against the real file size, then reads the sides with the
 * block readers over the bytes at hand.
 */
#include "bitmapslots/dibutil/dib_file.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>

#include "bitmapslots/dibutil/dib_block.h"
#include "common/packed_dib.h"

namespace dibutil {
namespace {

constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

}  // namespace

BmpFile make_bmp_file(const std::uint8_t* block, std::size_t size) {
  BmpFile out;
  // The size check guarantees every fixed field up to offset 40 is in the block.
  if (header_size(block, size) != kInfoHeaderSize || size < kInfoHeaderSize) {
    out.error = SaveError::bad_format;
    return out;
  }
  const std::uint32_t width = dib::read_u32(block + 4);
  const std::int32_t height = dib::read_i32(block + 8);
  const std::uint16_t bits = dib::read_u16(block + 14);
  const std::uint32_t compression = dib::read_u32(block + 16);
  // A negative height means top-down rows; negating in 64 bits keeps -2147483648 from overflowing.
  const std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  const bool run_length = compression == kBiRle8 || compression == kBiRle4;
  // Run-length pixels take their length from biSizeImage; for others, for example 8 bits at 3 x 2,
  // it is 4 * 2 = 8.
  const std::uint64_t image = run_length ? dib::read_u32(block + 20) : row_length(bits, width) * rows;
  // With a 40-byte header and at least 40 bytes, colour_table_size always has its fields and
  // returns a value.
  const std::uint64_t table = *colour_table_size(block, size);
  // In that example: 14 + 40 + 1024 + 8 = 1086.
  const std::uint64_t file_size = kFileHeaderSize + kInfoHeaderSize + table + image;
  if (image > kMax32 || table > kMax32 || file_size > kMax32) {
    out.error = SaveError::bad_format;
    return out;
  }
  if (kInfoHeaderSize + table + image > size) {
    out.error = SaveError::short_block;
    return out;
  }
  try {
    out.bytes.resize(static_cast<std::size_t>(file_size));
  } catch (const std::exception&) {
    out.error = SaveError::no_memory;
    return out;
  }
  std::uint8_t* p = out.bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  dib::write_u32(p + 2, static_cast<std::uint32_t>(file_size));
  // The pixel offset, 1078 in that example; the reserved bytes 6 to 9 stay zero from resize.
  dib::write_u32(p + 10, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + table));
  // Bytes of the block beyond header, table and image are left out.
  std::memcpy(p + kFileHeaderSize, block, static_cast<std::size_t>(file_size - kFileHeaderSize));
  if (!run_length) dib::write_u32(p + kFileHeaderSize + 20, static_cast<std::uint32_t>(image));
  return out;
}

std::optional<DibSize> bmp_dimensions(const std::uint8_t* head, std::size_t head_size, std::uint64_t file_size) {
  if (!head || head_size < kFileHeaderSize || head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const std::uint32_t size_field = dib::read_u32(head + 2);
  // The DIB is the size field's count of bytes less the file header; the
  // file must hold all of them.
  if (size_field < kFileHeaderSize || size_field > file_size) return std::nullopt;
  const std::size_t block_size = size_field - kFileHeaderSize;
  const std::uint8_t* block = head + kFileHeaderSize;
  // Only bytes that were both read and lie within the DIB the size field gives.
  const std::size_t available = std::min(block_size, head_size - kFileHeaderSize);
  const std::uint32_t header = header_size(block, available);
  // Sizes 12 and 16 or more pass; for example, 40 passes and 8 does not.
  if (header != kCoreHeaderSize && header < 16) return std::nullopt;
  if (header > block_size) return std::nullopt;
  // A head too short for a field gives nullopt here.
  const auto width = dib_width(block, available);
  const auto height = dib_height(block, available);
  if (!width || !height) return std::nullopt;
  return DibSize{*width, *height};
}

}  // namespace dibutil
