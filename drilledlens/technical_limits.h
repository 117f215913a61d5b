// The technical limits of a drilled lens marked on the photo, and the state
// of their placement. Both belong to the module, not to the dialog that
// marks them: they start at these values with each loading and keep theirs
// from one opening of the dialog to the next; the main form draws the
// record after the dialog has closed.
//
// Positions are photo pixels, x to the right and y downward from the top-left
// corner of the 592x496 photo.
#pragma once

#include "drilledlens/photo_geometry.h"

namespace rudevi {

// markRadius besides a circle's radius: no lens marks, or the two lens
// pictures.
inline constexpr float kNoLensMarks = 0.0f;
inline constexpr float kLensPictureMarks = -1.0f;

struct TechnicalLimits {
  // Widths last typed, whole millimetres (the keypad value truncated).
  int temporalMm = 0;
  int heightMm = 0;
  int nasalMm = 0;
  // The same widths in pixels, from the value before its truncation or from
  // the made-to-measure program's answer.
  int temporalPx = 0;
  int heightPx = 0;
  int nasalPx = 0;
  // The vertical lines run over the photo's height, the horizontal ones
  // across its width.
  int temporalLeftX = 0;
  int temporalRightX = 0;
  int nasalLeftX = 0;
  int nasalRightX = 0;
  int heightTopY = 0;
  int heightBottomY = 0;
  // 0: no lens marks; above 0: two circles of this radius; -1: the two lens
  // pictures.
  float markRadius = kNoLensMarks;
  // Side of the square each lens picture is stretched into, pixels.
  float lensPictureSide = 0.0f;
  // Circle centres, or top-left corners of the picture squares.
  int lens1X = 0;
  int lens1Y = 0;
  int lens2X = 0;
  int lens2Y = 0;
  // Placed, so that a press on the element's zone takes it up again.
  bool temporalPlaced = false;
  bool heightPlaced = false;
  bool lensMarksPlaced = false;

  bool circle_marks() const { return markRadius > 0.0f; }
  bool picture_marks() const { return markRadius == kLensPictureMarks; }
};

// What releases on the photo place.
enum PlacementMode : int {
  kPlaceNothing = 0,
  kPlaceTemporalNasal = 1,  // both line pairs around the pointer's x
  kPlaceHeight = 2,         // the height lines around the pointer's y
  kPlacePictures = 4,       // the two lens pictures, one per release
  kPlaceCircles = 5,        // the two diameter circles, one per release
  kPlaceMadeToMeasure = 6,  // temporal and nasal lines, then height lines
};

struct LimitsPlacement {
  int placementMode = kPlaceNothing;
  int placementStep = 1;  // inside modes 4, 5 and 6
  // Moves over the photo preview the element and releases place it.
  bool placementArmed = false;
  // The second lens mark was just placed: the next step-1 release of the
  // marks only shows the work copy again.
  bool pairJustPlaced = false;
  // Taken up again by a press on the element's zone.
  bool dragTemporal = false;
  bool dragHeight = false;
  bool dragLensMarks = false;
  // In chain-shop mode, the dialog has run the made-to-measure program by
  // itself.
  bool autoRunDone = false;
  // Top-left corner of the photo square saved under the moving lens picture.
  int backgroundX = 0;
  int backgroundY = 0;
  // The made-to-measure program has not answered yet in this loading: its
  // request is "new".
  bool madeToMeasureFirstRun = true;
};

// What the main form does to the record once the dialog has closed, before
// drawing it: the lines' outer ends clamped to the photo (top line not
// above it, bottom line not below, left lines not left of it, right lines
// not right of it), the circle radius to at most 592, the picture side to
// 0..592 (it sizes a stretch), and the two marks ordered by x (their y
// values stay where they are). Nothing else is bounded.
void clamp_after_dialog(TechnicalLimits& limits);

// The overlay draws something: temporal lines, circles or lens pictures.
// Height lines alone are not drawn.
bool limits_overlay_has_content(const TechnicalLimits& limits);

}  // namespace rudevi
