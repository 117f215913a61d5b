/*
 * Turns the host's floats into whole-pixel frame geometry and turns a geometry back into floats
 * for the host.
 */
#include "dialogs/versalis/comparison_call.h"

#include <cmath>

namespace versalis {

std::int64_t pixels_from(std::optional<float> value, std::int64_t limit) {
  // NaN fails both comparisons and ends as 0.
  if (!value || !(*value > 0.0f)) return 0;
  // The comparison runs before the cast, so a huge or infinite value clamps to the limit instead
  // of overflowing. For example, 12.9 gives 12 and -3 gives 0.
  if (*value >= static_cast<float>(limit)) return limit;
  return static_cast<std::int64_t>(std::trunc(*value));
}

FrameGeometry geometry_from(const CallArguments& args, int index) {
  const auto i = static_cast<std::size_t>(index);
  FrameGeometry g;
  g.a = pixels_from(args.a[i], kPhotoWidth);
  g.x = pixels_from(args.x[i], kPhotoWidth);
  g.y = pixels_from(args.y[i], kPhotoHeight);
  g.b = pixels_from(args.b[i], kPhotoWidth);
  g.c = pixels_from(args.c[i], kPhotoHeight);
  // d holds only the adjustment-page height steps, so each call starts with none.
  g.d = 0;
  return g;
}

float scale_from(float mm_per_pixel) { return std::isfinite(mm_per_pixel) ? mm_per_pixel : 0.0f; }

// c is written back as height(), so height steps come back folded into c.
WrittenBack written_back(const FrameGeometry& g) {
  return {static_cast<float>(g.a), static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.b),
          static_cast<float>(g.height())};
}

}  // namespace versalis
