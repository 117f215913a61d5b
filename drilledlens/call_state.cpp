#include "drilledlens/call_state.h"

#include <climits>
#include <cmath>

namespace rudevi {
namespace {

// The extended-precision quotient, truncated toward zero. long double is the
// x87 80-bit format on every build of the project (the SSE float setting of
// the i686 build does not touch it).
long double truncated_quotient(long double mm, float mmPerPixel) {
  return std::trunc(mm / static_cast<long double>(mmPerPixel));
}

}  // namespace

bool chain_shop_mode(std::int32_t flag) { return (static_cast<std::uint32_t>(flag) & 0xFFu) != 0; }

bool scale_is_usable(float mmPerPixel) {
  if (!std::isfinite(mmPerPixel) || !(mmPerPixel > 0.0f)) return false;
  // fortyMmPx is twice twentyMmPx.
  return truncated_quotient(20.0L, mmPerPixel) <= static_cast<long double>(INT_MAX / 2);
}

int pixels_for_mm(float mmPerPixel, int mm) { return static_cast<int>(truncated_quotient(mm, mmPerPixel)); }

CallState make_call_state(const CallArguments& args) {
  CallState s;
  s.chainShopMode = chain_shop_mode(args.chainShopFlag);
  s.mmPerPixel = args.mmPerPixel;
  for (std::size_t i = 0; i < s.madeToMeasureValues.size(); ++i) {
    s.madeToMeasureValues[i] = static_cast<float>(args.madeToMeasureMm[i]);
  }
  s.pupil1X = args.pupil1X;
  s.pupil1Y = args.pupil1Y;
  s.pupil2X = args.pupil2X;
  s.initialSpacing = args.spacing;
  s.twoMmPx = pixels_for_mm(args.mmPerPixel, 2);
  s.twentyMmPx = pixels_for_mm(args.mmPerPixel, 20);
  s.fortyMmPx = 2 * s.twentyMmPx;
  s.fitMode = args.fitMode;
  s.languageIndex = args.languageIndex;
  return s;
}

int initial_lens_box_y(int pupil1Y, int spacing) {
  // Wraps like the 32-bit arithmetic of the host's values rather than
  // overflowing.
  return static_cast<int>(static_cast<std::uint32_t>(pupil1Y) - static_cast<std::uint32_t>(spacing / 3));
}

}  // namespace rudevi
