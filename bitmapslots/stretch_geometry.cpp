/*
 * Turns two corners into an origin and a size; the size is each difference cut to 16 bits, and the
 * overlay variant moves only y down by one.
 */
#include "bitmapslots/stretch_geometry.h"

#include "bitmapslots/wrap32.h"

namespace stretch {

Destination destination(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        bool one_row_lower) {
  return {left, one_row_lower ? wrap32::add(top, 1) : top, wrap32::low16(wrap32::sub(right, left)),
          wrap32::low16(wrap32::sub(bottom, top))};
}

}  // namespace stretch
