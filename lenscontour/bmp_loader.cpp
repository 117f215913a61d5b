/*
 * Reads a BMP file held in memory into a packed 24-bit image. bmp_layout checks the signature, the
 * header kind and the 24-bit uncompressed format, checks that every row lies inside the size the
 * file declares, and finds where the rows start. unpack_bmp then copies the rows without bounds
 * checks of its own, so it relies on a layout obtained from the same bytes.
 */
#include "lenscontour/bmp_loader.h"

#include <cstring>

#include "common/byte_reader.h"

namespace tracol {

std::optional<BmpLayout> bmp_layout(const std::uint8_t* file, std::size_t size) {
  if (!file) return std::nullopt;
  bytes::Reader in(file, size);
  std::uint8_t b, m;
  std::uint32_t file_size, reserved, bits_offset, header_size;
  if (!in.u8(b) || !in.u8(m) || b != 'B' || m != 'M') return std::nullopt;
  if (!in.u32(file_size) || !in.u32(reserved) || !in.u32(bits_offset) || !in.u32(header_size)) return std::nullopt;
  // The file's own size bounds everything that follows.
  if (file_size > size) return std::nullopt;
  in = bytes::Reader(file, file_size);
  // The new reader starts at byte 0 again, so it is moved to 18, just past the header size field.
  if (!in.seek(18)) return std::nullopt;

  std::int64_t width = 0, height = 0;
  std::uint16_t bits = 0;
  std::uint32_t compression = 0;
  if (header_size == 12) {
    std::uint16_t w, h, planes;
    // A 12-byte header holds a 16-bit unsigned width and height.
    if (!in.u16(w) || !in.u16(h) || !in.u16(planes) || !in.u16(bits)) return std::nullopt;
    width = w;
    height = h;
  } else if (header_size >= 16) {
    std::int32_t w, h;
    std::uint16_t planes;
    if (!in.i32(w) || !in.i32(h) || !in.u16(planes) || !in.u16(bits)) return std::nullopt;
    // A 16-byte header has no compression field, so compression stays 0.
    if (header_size >= 20 && !in.u32(compression)) return std::nullopt;
    width = w;
    height = h;
  } else {
    return std::nullopt;
  }
  if (bits != 24 || compression != 0) return std::nullopt;

  BmpLayout layout{};
  layout.top_down = height < 0;
  // A negative height marks rows stored top first; the size kept is its absolute value, which the
  // 64-bit type holds even for the most negative 32-bit height.
  if (layout.top_down) height = -height;
  if (width < 1 || width > dib::kMaxSide || height < 1 || height > dib::kMaxSide) return std::nullopt;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.stride = dib::row_stride(layout.width);

  // The last row may lack its padding.
  const std::uint64_t needed = static_cast<std::uint64_t>(layout.stride) * (layout.height - 1) + 3ull * layout.width;
  // offset is checked against file_size first, so the subtraction cannot wrap.
  auto fits = [&](std::uint64_t offset) { return offset <= file_size && needed <= file_size - offset; };
  // Rows follow the header, or start further on where the file says so (past
  // a colour table or a gap).
  const std::uint64_t after_header = 14ull + header_size;
  // An offset that points into the header, or whose rows would run past the file, is ignored in
  // favour of the rows right after the header.
  if (bits_offset > after_header && fits(bits_offset)) {
    layout.pixels = bits_offset;
  } else if (fits(after_header)) {
    layout.pixels = static_cast<std::size_t>(after_header);
  } else {
    return std::nullopt;
  }
  return layout;
}

std::optional<dib::PackedDib> unpack_bmp(const BmpLayout& layout, const std::uint8_t* file) {
  auto image = dib::PackedDib::create(layout.width, layout.height);
  if (!image) return std::nullopt;
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(layout.width);
  for (int y = 0; y < layout.height; ++y) {
    const std::uint8_t* src = file + layout.pixels + layout.stride * static_cast<std::size_t>(y);
    // Only 3 * width bytes are copied per row, leaving the file's padding behind. A top-down
    // file's first row lands in the image's last row, so rows always count from the bottom.
    std::memcpy(image->row(layout.top_down ? layout.height - 1 - y : y), src, row_bytes);
  }
  return image;
}

}  // namespace tracol
