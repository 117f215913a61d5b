// BMP files: a reader of the uncompressed variants Windows writes (1, 4, 8,
// 16, 24 and 32 bits per pixel; core, info, V4 and V5 headers; bottom-up or
// top-down rows) into a 24-bit PackedDib, and a writer of 24-bit files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/packed_dib.h"

namespace bmp {

inline constexpr std::size_t kFileHeaderSize = 14;

// Every size and offset is checked against the buffer; anything not
// understood gives nullopt.
std::optional<dib::PackedDib> read(const std::uint8_t* data, std::size_t size);
inline std::optional<dib::PackedDib> read(const std::vector<std::uint8_t>& file) {
  return read(file.data(), file.size());
}

// A complete 24-bit BMP file: file header, 40-byte info header, rows.
std::vector<std::uint8_t> write(const dib::PackedDib& image);

}  // namespace bmp
