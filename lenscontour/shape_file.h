// Shape files (<prefix>g.orr, <prefix>d.orr): one lens shape as a radius
// text, radius k at k x 0.3515625 degrees. Read into points, stretched to a
// target half-width and half-height in polar form, resampled at equal angles
// and written into a job file. Point and polar lists are the callers' arrays
// of 1024 records of two doubles: (x, y) and (radius, angle in degrees).
#pragma once

#include <string>
#include <string_view>

#include "lenscontour/radius_text.h"

namespace shape {

inline constexpr double kStepDegrees = 0.3515625;  // 360 / 1024
// pi taken as 3.1415927 for stretching and resampling.
inline constexpr double kRadToDeg = 57.29577866666166;
inline constexpr double kResampleDegToRad = 0.01745329277777778;

using Record = double[2];

// The largest positive x and y of a shape's points, 0 when it has none.
struct Extent {
  float max_x = 0.0f;
  float max_y = 0.0f;
};

// Decodes a shape file's bytes (as stored) into radii and into points
// (radius x 0.01 / scale at each radius's angle) with their extent. False,
// writing nothing, for a text that is missing its number or short, or a
// scale that is 0 or not a number.
bool decode(std::string_view stored, float scale, radius::Whole& radii, Record* points, Extent& extent);

// polar[k] = the polar form of (c x / a, y d / b); the angle gets 180 added
// when the stretched x is negative, so it lies between -90 and 270. False,
// writing nothing, when a size is 0 or not a number.
bool rescale(Record* polar, const Record* points, float a, float b, float c, float d);

// out[0] = polar[0]; out[i] = the point of the outline at i x 0.3515625
// degrees, where the ray meets the segment between the first polar point at
// or past that angle and the point before it.
void resample(Record* out, const Record* polar);

// The radius text of the radii of a polar list.
std::string radius_text(const Record* polar);

// The whole path of a shape file into a job file's radius text: decode,
// stretch to (target_x, target_y), resample, encode. radii receives the
// decoded radii. False as decode and rescale are.
bool job_text(std::string_view stored, float scale, float target_x, float target_y, radius::Whole& radii,
              std::string& text);

}  // namespace shape
