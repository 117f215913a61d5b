// The BMP files the library's Load reads: uncompressed 24-bit pictures with
// a 12-byte core header or an info header of 16 bytes or more, bottom-up or
// top-down, rows padded to four bytes. Everything is checked against the
// bytes the file really holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/packed_dib.h"

namespace tracol {

struct BmpLayout {
  int width;
  int height;
  bool top_down;
  std::size_t pixels;  // offset of the first stored row in the file
  std::size_t stride;  // bytes per stored row
};

// nullopt unless the file starts with "BM", is at least as long as its
// header's file size says, has a header size of 12 or at least 16, holds
// uncompressed 24-bit pixels of 1 to 32767 per side, and holds every row
// within its file size.
std::optional<BmpLayout> bmp_layout(const std::uint8_t* file, std::size_t size);

// The picture's rows as a packed image, the bottom row first; nullopt only
// when memory runs out.
std::optional<dib::PackedDib> unpack_bmp(const BmpLayout& layout, const std::uint8_t* file);

}  // namespace tracol
