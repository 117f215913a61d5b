/*
 * Returns the kept brush, making a new one only when there is none yet or the colour asked for
 * differs.
 */
#include "common/forms/win/brush_cache.h"

namespace forms {

HBRUSH BrushCache::get(COLORREF colour) {
  if (!brush_ || colour_ != colour) {
    brush_.reset(CreateSolidBrush(colour));
    colour_ = colour;
  }
  return brush_.get();
}

}  // namespace forms
