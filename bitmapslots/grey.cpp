/*
 * Replaces each pixel's blue, green and red with their truncated mean, row by row.
 */
#include "bitmapslots/grey.h"

namespace grey {

void to_grey(const dibutil::Rows24& rows) {
  for (int y = 0; y < rows.height; ++y) {
    std::uint8_t* p = rows.row(y);
    for (int x = 0; x < rows.width; ++x, p += 3) {
      // For example, 10, 20 and 31 give 61 / 3 = 20.
      const auto mean = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
      p[0] = p[1] = p[2] = mean;
    }
  }
}

}  // namespace grey
