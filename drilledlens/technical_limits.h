// The technical limits record: what the limits dialog leaves for the main
// form to draw over the face. It outlasts the dialog, from one use to the
// next within the module's one call. Positions are photo pixels.
#pragma once

namespace rudevi {

struct TechnicalLimits {
  // The widths last typed, in whole millimetres, and in pixels.
  int temporalMm = 0;
  int heightMm = 0;
  int nasalMm = 0;
  int temporalPx = 0;
  int heightPx = 0;
  int nasalPx = 0;
  // Vertical lines over the whole photo height.
  int temporalLeftX = 0;
  int temporalRightX = 0;
  int nasalLeftX = 0;
  int nasalRightX = 0;
  // Horizontal lines across the whole photo width.
  int heightTopY = 0;
  int heightBottomY = 0;
  // 0: no lens marks; above 0: two circles of this radius; -1: the two lens
  // pictures, stretched into squares of side lensPictureSide.
  float markRadius = 0.0f;
  float lensPictureSide = 0.0f;
  // Circle centres, or the picture squares' top-left corners.
  int lens1X = 0;
  int lens1Y = 0;
  int lens2X = 0;
  int lens2Y = 0;
  bool temporalPlaced = false;
  bool heightPlaced = false;
  bool lensMarksPlaced = false;
};

// What the main form does to the record once the dialog has closed: lines
// kept from running off the photo's near edges, the radius and the picture
// side bounded by the photo width, and the two marks ordered left to right
// (their y values stay).
void bound_limits_for_drawing(TechnicalLimits& limits);

// The overlay draws something: temporal lines, circles or lens pictures.
// Height lines alone are not drawn.
bool limits_overlay_has_content(const TechnicalLimits& limits);

}  // namespace rudevi
