/*
 * Decodes a BMP file held in memory into a 24-bit PackedDib, and writes a PackedDib back out as a
 * file. read checks the file header, then read_layout parses one of five info header sizes (the
 * 12-byte core header among them) along with the palette or bit-field masks into a Layout. read
 * then checks sizes against the buffer and converts each row, whatever its depth, into three bytes
 * per pixel. Channel turns one bit-field mask into an 8-bit value.
 */
#include "common/bmp_format.h"

#include <array>
#include <cstring>

#include "common/byte_reader.h"

namespace bmp {
namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// One channel of a bit-field pixel, widened to eight bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;  // mask >> shift

  static Channel of(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    // A zero mask leaves max at 0, so get returns 0 for that channel.
    if (mask == 0) return c;
    while (((mask >> c.shift) & 1u) == 0) ++c.shift;
    c.max = mask >> c.shift;
    return c;
  }
  std::uint8_t get(std::uint32_t v) const {
    if (max == 0) return 0;
    std::uint64_t x = (v & mask) >> shift;
    // Scaled to 0..255 with rounding. For the 5-bit mask 0x7C00, shift is 10 and max is 31: a
    // field of 31 gives (7905 + 15) / 31 = 255, and a field of 16 gives 4095 / 31 = 132.
    return static_cast<std::uint8_t>((x * 255 + max / 2) / max);
  }
  // Masks must be contiguous runs of bits.
  bool valid() const { return mask == 0 || ((max + 1) & max) == 0; }
};

struct Layout {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: top-down rows
  std::uint16_t bits = 0;
  std::uint32_t compression = kBiRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::vector<dib::Bgr> palette;
};

// Entries are 3 bytes for a core header and 4 for the others; the first three bytes of each are
// kept and any fourth is skipped.
bool read_palette(bytes::Reader& in, std::size_t count, std::size_t entry_size, Layout& out) {
  const std::uint8_t* p = in.take(count * entry_size);
  if (!p) return false;
  out.palette.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    out.palette[k] = {p[k * entry_size], p[k * entry_size + 1], p[k * entry_size + 2]};
  }
  return true;
}

bool read_layout(bytes::Reader& in, Layout& out) {
  std::uint32_t header_size;
  if (!in.u32(header_size)) return false;
  // The core header has unsigned 16-bit sizes, so its rows are always bottom-up, and its palette
  // always has the full 2^bits entries.
  if (header_size == 12) {  // BITMAPCOREHEADER
    std::uint16_t w, h, planes;
    if (!in.u16(w) || !in.u16(h) || !in.u16(planes) || !in.u16(out.bits)) return false;
    if (planes != 1) return false;
    out.width = w;
    out.height = h;
    if (out.bits <= 8 && !read_palette(in, std::size_t{1} << out.bits, 3, out)) return false;
    return true;
  }
  if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 && header_size != 124) {
    return false;
  }
  // The size field has already been read, so the header begins four bytes back.
  const std::size_t header_start = in.offset() - 4;
  std::uint16_t planes;
  std::uint32_t size_image, xppm, yppm, colours_used, colours_important;
  if (!in.i32(out.width) || !in.i32(out.height) || !in.u16(planes) || !in.u16(out.bits) || !in.u32(out.compression) ||
      !in.u32(size_image) || !in.u32(xppm) || !in.u32(yppm) || !in.u32(colours_used) || !in.u32(colours_important)) {
    return false;
  }
  if (planes != 1) return false;
  if (out.compression == kBiBitfields) {
    if (out.bits != 16 && out.bits != 32) return false;
    // Masks follow a 40-byte header, and are part of the longer ones.
    if (!in.u32(out.masks[0]) || !in.u32(out.masks[1]) || !in.u32(out.masks[2])) return false;
  } else if (out.compression != kBiRgb) {
    return false;  // run-length, JPEG and PNG contents are not read
  }
  // Masks after a 40-byte header have been read past its end already.
  if (in.offset() < header_start + header_size && !in.seek(header_start + header_size)) return false;
  if (out.bits <= 8) {
    const std::size_t full = std::size_t{1} << out.bits;
    // A count of 0 means the full 2^bits entries; a larger count than that is refused.
    const std::size_t count = colours_used == 0 ? full : colours_used;
    if (count > full) return false;
    if (!read_palette(in, count, 4, out)) return false;
  }
  return true;
}

}  // namespace

std::optional<dib::PackedDib> read(const std::uint8_t* data, std::size_t size) {
  if (!data) return std::nullopt;
  bytes::Reader in(data, size);
  std::uint8_t b0, b1;
  std::uint32_t file_size, reserved, bits_offset;
  if (!in.u8(b0) || !in.u8(b1) || b0 != 'B' || b1 != 'M') return std::nullopt;
  if (!in.u32(file_size) || !in.u32(reserved) || !in.u32(bits_offset)) return std::nullopt;

  Layout layout;
  if (!read_layout(in, layout)) return std::nullopt;

  const bool top_down = layout.height < 0;
  // The negation is done in 64 bits, because negating INT32_MIN would overflow a 32-bit int.
  const std::int64_t height = top_down ? -static_cast<std::int64_t>(layout.height) : layout.height;
  if (layout.width < 1 || layout.width > dib::kMaxSide || height < 1 || height > dib::kMaxSide) {
    return std::nullopt;
  }
  const std::uint16_t bits = layout.bits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  if (layout.compression == kBiRgb) {
    // BI_RGB fixes the masks: 5-5-5 for 16 bits, and the low three bytes for 32 bits.
    if (bits == 16) layout.masks = {0x7C00u, 0x03E0u, 0x001Fu};
    if (bits == 32) layout.masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  }
  const Channel red = Channel::of(layout.masks[0]);
  const Channel green = Channel::of(layout.masks[1]);
  const Channel blue = Channel::of(layout.masks[2]);
  if (!red.valid() || !green.valid() || !blue.valid()) return std::nullopt;

  // Rows are padded to 4 bytes. For example, width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
  // bytes.
  const std::uint64_t src_stride = (static_cast<std::uint64_t>(layout.width) * bits + 31) / 32 * 4;
  // bits_offset is checked first, so size - bits_offset cannot wrap around.
  if (bits_offset > size || src_stride * static_cast<std::uint64_t>(height) > size - bits_offset) {
    return std::nullopt;
  }

  auto image = dib::PackedDib::create(layout.width, static_cast<int>(height));
  if (!image) return std::nullopt;
  const std::size_t palette_size = layout.palette.size();
  const int w = layout.width;
  for (int y = 0; y < static_cast<int>(height); ++y) {
    const std::uint8_t* src = data + bits_offset + src_stride * static_cast<std::uint64_t>(y);
    // The file's bottom row lands in image row 0 whichever order the file stores its rows in.
    std::uint8_t* dst = image->row(top_down ? static_cast<int>(height) - 1 - y : y);
    switch (bits) {
      case 24:
        std::memcpy(dst, src, 3 * static_cast<std::size_t>(w));
        break;
      case 16:
      case 32:
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = bits == 16 ? dib::read_u16(src + 2 * x) : dib::read_u32(src + 4 * x);
          dst[3 * x] = blue.get(v);
          dst[3 * x + 1] = green.get(v);
          dst[3 * x + 2] = red.get(v);
        }
        break;
      default: {  // 1, 4 or 8 bits: indices into the palette
        const int per_byte = 8 / bits;
        const unsigned index_mask = (1u << bits) - 1;
        for (int x = 0; x < w; ++x) {
          const std::uint8_t byte = src[x / per_byte];
          // For 4 bits, x = 2 reads the high nibble of src[1] (shift 4), and x = 3 reads its low
          // nibble (shift 0).
          const int shift = 8 - bits * (x % per_byte + 1);
          const std::size_t index = (byte >> shift) & index_mask;
          // An index past a short palette reads as black.
          const dib::Bgr c = index < palette_size ? layout.palette[index] : dib::Bgr{0, 0, 0};
          dst[3 * x] = c.b;
          dst[3 * x + 1] = c.g;
          dst[3 * x + 2] = c.r;
        }
        break;
      }
    }
  }
  return image;
}

std::vector<std::uint8_t> write(const dib::PackedDib& image) {
  const std::size_t pixel_bytes = image.pixel_bytes();
  // The PackedDib's bytes begin with its own info header, which is copied in here and then
  // overwritten. The pixels therefore start at byte 14 + 40, the offset written just below.
  std::vector<std::uint8_t> file(kFileHeaderSize + image.bytes().size());
  std::uint8_t* p = file.data();
  p[0] = 'B';
  p[1] = 'M';
  dib::write_u32(p + 2, static_cast<std::uint32_t>(file.size()));
  dib::write_u32(p + 10, static_cast<std::uint32_t>(kFileHeaderSize + dib::kInfoHeaderSize));
  std::memcpy(p + kFileHeaderSize, image.bytes().data(), image.bytes().size());
  std::uint8_t* info = p + kFileHeaderSize;
  // A clean info header whatever the block's header holds: 24 bits, BI_RGB.
  std::memset(info, 0, dib::kInfoHeaderSize);
  dib::write_u32(info + 0, dib::kInfoHeaderSize);
  dib::write_u32(info + 4, static_cast<std::uint32_t>(image.width()));
  dib::write_u32(info + 8, static_cast<std::uint32_t>(image.height()));
  dib::write_u16(info + 12, 1);
  dib::write_u16(info + 14, 24);
  dib::write_u32(info + 20, static_cast<std::uint32_t>(pixel_bytes));
  return file;
}

}  // namespace bmp
