// Contour detection in 72 radii at 5-degree steps, for a lens over the whole
// picture or a drilled lens in one half of it, written as a 72-radius file:
// 72 "%f" numbers joined by commas, no line break.
#pragma once

#include <string>
#include <vector>

#include "common/packed_dib.h"
#include "lenscontour/radius_search.h"

namespace contour {

inline constexpr int kDetectedCount = 72;
inline constexpr double kLensScale = 0.46;  // what detectionContour writes and dots

enum class Detection {
  lens,           // the whole picture, radii x 0.46, red dots
  drilled_left,   // the left half, radii in pixels, orange dots
  drilled_right,  // the right half, likewise
};

// 0 to 85, 90 to 175, 180 to 265, 270 to 355 degrees.
QuadrantAngles detection_angles();

// The four scans (rows from the bottom), before clamping to the picture.
QuadrantScans detection_scans(Detection kind, int width, int height, int cx, int cy);

// 72 radii in pixels.
std::vector<double> detect(const dib::PackedDib& picture, Detection kind, int cx, int cy);

// The factor the file and the dots apply to the radii.
double detection_factor(Detection kind);

// The file's text: factor x radius for each radius, "%f", joined by ",".
std::string radius72_text(const std::vector<double>& radii, double factor);

// Measures, dots the picture and replaces the file at path. False, with the
// file untouched, when it cannot be written.
bool detect_into_file(dib::PackedDib& picture, Detection kind, const std::string& path, int cx, int cy);

}  // namespace contour
