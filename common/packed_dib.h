// A 24-bit device-independent bitmap held in memory: a 40-byte
// BITMAPINFOHEADER followed by bottom-up rows of blue, green, red bytes, each
// row padded to four bytes. This is the layout of a BMP file after its
// 14-byte file header, and the layout GetDIBits/CreateDIBitmap exchange.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dib {

inline constexpr int kMaxSide = 32767;  // sides are 16-bit signed values
inline constexpr std::size_t kInfoHeaderSize = 40;

// Bytes in one padded row of 24-bit pixels.
constexpr std::size_t row_stride(int width) { return ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4; }

struct Bgr {
  std::uint8_t b, g, r;
  friend bool operator==(Bgr x, Bgr y) { return x.b == y.b && x.g == y.g && x.r == y.r; }
  friend bool operator!=(Bgr x, Bgr y) { return !(x == y); }
};

class PackedDib {
 public:
  // A zeroed (black) picture; nullopt when a side lies outside 1..32767.
  static std::optional<PackedDib> create(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t stride() const { return stride_; }
  std::size_t pixel_count() const { return static_cast<std::size_t>(width_) * height_; }

  // The 40-byte header, in the layout of BITMAPINFOHEADER (and BITMAPINFO
  // with no colour table).
  std::uint8_t* header() { return bytes_.data(); }
  const std::uint8_t* header() const { return bytes_.data(); }
  // The pixel area: height rows of stride bytes, the bottom row first.
  std::uint8_t* pixels() { return bytes_.data() + kInfoHeaderSize; }
  const std::uint8_t* pixels() const { return bytes_.data() + kInfoHeaderSize; }
  std::size_t pixel_bytes() const { return bytes_.size() - kInfoHeaderSize; }

  // Row y counts from the bottom of the picture.
  std::uint8_t* row(int y) { return pixels() + static_cast<std::size_t>(y) * stride_; }
  const std::uint8_t* row(int y) const { return pixels() + static_cast<std::size_t>(y) * stride_; }
  std::uint8_t* at(int x, int y) { return row(y) + 3 * static_cast<std::size_t>(x); }
  const std::uint8_t* at(int x, int y) const { return row(y) + 3 * static_cast<std::size_t>(x); }

  // Pixel i is column i mod width of row i div width.
  std::uint8_t* at_index(std::size_t i) { return at(static_cast<int>(i % width_), static_cast<int>(i / width_)); }
  const std::uint8_t* at_index(std::size_t i) const {
    return at(static_cast<int>(i % width_), static_cast<int>(i / width_));
  }

  Bgr get(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return {p[0], p[1], p[2]};
  }
  void set(int x, int y, Bgr c) {
    std::uint8_t* p = at(x, y);
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
  }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The whole block: header then pixel area.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  PackedDib(int width, int height);
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Little-endian field access shared by the header and file readers.
inline std::uint16_t read_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t read_u32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t read_i32(const std::uint8_t* p) { return static_cast<std::int32_t>(read_u32(p)); }
inline void write_u16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void write_u32(std::uint8_t* p, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

}  // namespace dib
