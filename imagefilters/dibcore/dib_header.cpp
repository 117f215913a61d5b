#include "imagefilters/dibcore/dib_header.h"

#include "common/packed_dib.h"

namespace dibcore {

std::uint32_t tailleEntete(const std::uint8_t* block, std::size_t size) {
  return block && size >= 4 ? dib::read_u32(block) : 0;
}

int largeurDib(const std::uint8_t* block, std::size_t size) {
  return block && size >= 6 ? dib::read_u16(block + 4) : 0;
}

int hauteurDib(const std::uint8_t* block, std::size_t size) {
  const std::size_t at = tailleEntete(block, size) == 12 ? 6 : 8;
  return block && size >= at + 2 ? dib::read_u16(block + at) : 0;
}

std::uint64_t pixelsDib(const std::uint8_t* block, std::size_t size) {
  const std::uint32_t header = tailleEntete(block, size);
  std::uint64_t offset = header;
  if (header == 12 && size >= 12) {
    const unsigned bits = dib::read_u16(block + 10);
    if (bits != 24) {
      // A core header's bit count is 1, 4, 8 or 24; anything wider would
      // need a table larger than any file, so cap the shift.
      offset += 3ull << (bits < 40 ? bits : 40);
    }
  }
  return offset;
}

std::uint64_t debutPixels(const std::uint8_t* block, std::size_t size) { return tailleEntete(block, size); }

}  // namespace dibcore
