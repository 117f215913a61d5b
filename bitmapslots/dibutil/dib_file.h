// BMP files of packed DIBs: the file the library saves (its 14-byte file
// header in front of a 40-byte-header DIB) and the size of the picture in a
// file, checked against what the file really holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dibutil {

inline constexpr std::size_t kFileHeaderSize = 14;

enum class SaveError {
  none,
  bad_format,   // not a 40-byte header, or sizes no file can hold
  short_block,  // the block lacks some of the bytes its header describes
  no_memory,
};

struct BmpFile {
  SaveError error = SaveError::none;
  std::vector<std::uint8_t> bytes;  // the whole file when error is none
};

// The BMP file of a packed DIB: "BM", the file size, the offset of the
// pixels, then the header (its image size recomputed unless the pixels are
// run-length encoded), the colour table and the pixel rows. Everything is
// checked before a byte is produced.
BmpFile make_bmp_file(const std::uint8_t* block, std::size_t size);

struct DibSize {
  std::uint16_t width;
  std::uint16_t height;
};

// The picture size that a BMP file's header gives (as 16-bit values), from
// the file's first bytes and its real size. nullopt unless the file starts
// with "BM", holds every byte its size field promises, and has a 12-byte or
// an at least 16-byte header that fits inside those bytes.
std::optional<DibSize> bmp_dimensions(const std::uint8_t* head, std::size_t head_size, std::uint64_t file_size);
inline std::optional<DibSize> bmp_dimensions(const std::vector<std::uint8_t>& file) {
  return bmp_dimensions(file.data(), file.size(), file.size());
}

// How many of a file's first bytes bmp_dimensions needs at most.
inline constexpr std::size_t kDimensionsHeadSize = kFileHeaderSize + 16;

}  // namespace dibutil
