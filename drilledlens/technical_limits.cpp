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
  // The side sizes a stretch: never negative, never past the photo (a NaN
  // fails the first comparison and becomes 0).
  if (!(l.lensPictureSide >= 0.0f)) l.lensPictureSide = 0.0f;
  l.lensPictureSide = std::min(l.lensPictureSide, static_cast<float>(kPhotoWidth));
  if (l.lens1X > l.lens2X) std::swap(l.lens1X, l.lens2X);
}

bool limits_overlay_has_content(const TechnicalLimits& limits) {
  return limits.temporalRightX != 0 || limits.circle_marks() || limits.picture_marks();
}

}  // namespace rudevi
