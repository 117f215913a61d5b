// Readers of a packed DIB's header: the 40-byte BITMAPINFOHEADER that the
// core creates, and the 12-byte BITMAPCOREHEADER of older files. Each takes
// the block and its size and never reads past it; a field that is not there
// reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dibcore {

// The header size: the block's first 32-bit field.
std::uint32_t tailleEntete(const std::uint8_t* block, std::size_t size);

// The width: the 16-bit value at byte 4 (bcWidth, or the low half of
// biWidth).
int largeurDib(const std::uint8_t* block, std::size_t size);

// The height: the 16-bit value at byte 6 for a 12-byte header, else at
// byte 8 (the low half of biHeight).
int hauteurDib(const std::uint8_t* block, std::size_t size);

// Offset of the pixel area: the header size, plus a colour table of
// 3 x 2^bitcount bytes only for a 12-byte header whose bit count is not 24.
// The result may lie past the block; callers check it against the size.
std::uint64_t pixelsDib(const std::uint8_t* block, std::size_t size);

// Offset of the bits when the block becomes a bitmap again: the header size.
std::uint64_t debutPixels(const std::uint8_t* block, std::size_t size);

}  // namespace dibcore
