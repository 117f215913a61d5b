// BMP files from outside (photos, pictures, masks) through the common reader.
#include <cstddef>
#include <cstdint>

#include "common/bmp_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = bmp::read(data, size);
  if (image) {
    // What was read must write back and read again to the same pixels.
    auto again = bmp::read(bmp::write(*image));
    if (!again || again->bytes() != image->bytes()) __builtin_trap();
  }
  return 0;
}
