// The pixel rows of a 24-bit device-independent bitmap: bottom row first,
// blue, green, red bytes, each row padded to four bytes. A view; whoever
// made it owns the bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dibutil {

struct Rows24 {
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  std::uint8_t* data = nullptr;

  // Row y counts from the bottom of the picture.
  std::uint8_t* row(int y) const { return data + static_cast<std::size_t>(y) * stride; }
  std::uint8_t* at(int x, int y) const { return row(y) + 3 * static_cast<std::size_t>(x); }
};

}  // namespace dibutil
