// BMP files and DIB blocks through the slot library's header readers and
// its file maker.
#include <cstddef>
#include <cstdint>

#include "bitmapslots/dibutil/dib_block.h"
#include "bitmapslots/dibutil/dib_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As a file: its size must come from bytes the file really holds.
  (void)dibutil::bmp_dimensions(data, size, size);
  if (size > dibutil::kDimensionsHeadSize) {
    (void)dibutil::bmp_dimensions(data, dibutil::kDimensionsHeadSize, size);
  }
  // As a DIB block handed over for saving.
  (void)dibutil::dib_width(data, size);
  (void)dibutil::dib_height(data, size);
  (void)dibutil::colour_table_size(data, size);
  (void)dibutil::dib_bits(data, size);
  const dibutil::BmpFile file = dibutil::make_bmp_file(data, size);
  if (file.error == dibutil::SaveError::none) {
    // A file made from a block starts with "BM" and holds the block after
    // its 14-byte header.
    if (file.bytes.size() < dibutil::kFileHeaderSize || file.bytes[0] != 'B' || file.bytes[1] != 'M') {
      __builtin_trap();
    }
  }
  return 0;
}
