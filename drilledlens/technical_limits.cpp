#include "drilledlens/technical_limits.h"

#include <algorithm>
#include <utility>

namespace rudevi {

void clamp_after_dialog(TechnicalLimits& l) {
  l.heightTopY = std::max(l.heightTopY, 0);
  l.heightBottomY = std::min(l.heightBottomY, kPhotoHeight);
  l.temporalLeftX = std::max(l.temporalLeftX, 0);
  l.nasalLeftX = std::max(l.nasalLeftX, 0);
  l.temporalRightX = std::min(l.temporalRightX, kPhotoWidth);
  l.nasalRightX = std::min(l.nasalRightX, kPhotoWidth);
  l.markRadius = std::min(l.markRadius, static_cast<float>(kPhotoWidth));
  if (l.lens1X > l.lens2X) std::swap(l.lens1X, l.lens2X);
}

}  // namespace rudevi
