#include "drilledlens/technical_limits.h"

#include <utility>

#include "drilledlens/photo_geometry.h"

namespace rudevi {

void bound_limits_for_drawing(TechnicalLimits& limits) {
  if (limits.heightTopY < 0) limits.heightTopY = 0;
  if (limits.heightBottomY > kPhotoHeight) limits.heightBottomY = kPhotoHeight;
  if (limits.temporalLeftX < 0) limits.temporalLeftX = 0;
  if (limits.nasalLeftX < 0) limits.nasalLeftX = 0;
  if (limits.temporalRightX > kPhotoWidth) limits.temporalRightX = kPhotoWidth;
  if (limits.nasalRightX > kPhotoWidth) limits.nasalRightX = kPhotoWidth;
  if (limits.markRadius > static_cast<float>(kPhotoWidth)) limits.markRadius = static_cast<float>(kPhotoWidth);
  // The side sizes a stretch: never negative, never past the photo (a NaN
  // fails both comparisons and becomes 0).
  if (!(limits.lensPictureSide >= 0.0f)) limits.lensPictureSide = 0.0f;
  if (limits.lensPictureSide > static_cast<float>(kPhotoWidth)) limits.lensPictureSide = static_cast<float>(kPhotoWidth);
  if (limits.lens1X > limits.lens2X) std::swap(limits.lens1X, limits.lens2X);
}

bool limits_overlay_has_content(const TechnicalLimits& limits) {
  return limits.temporalRightX != 0 || limits.markRadius > 0.0f || limits.markRadius == -1.0f;
}

}  // namespace rudevi
