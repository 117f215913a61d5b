// BMP files given to Tracol's Load: the layout check, then the rows.
#include <cstddef>
#include <cstdint>

#include "lenscontour/bmp_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto layout = tracol::bmp_layout(data, size)) {
    const auto image = tracol::unpack_bmp(*layout, data);
    if (image && (image->width() != layout->width || image->height() != layout->height)) __builtin_trap();
  }
  return 0;
}
