// Shape files on disk: a job file made from a pair of them, and the single
// steps (read one into points, append a polar list to one).
#pragma once

#include <string>

#include "lenscontour/shape_file.h"

namespace orkim {

// Reads orkim.dat and the shape files prefix + "g.orr" (left) and prefix +
// "d.orr" (right), stretches each to (target_x, target_y) and replaces the
// job file with the header and both radius texts. radii (when not null)
// receives the decoded radii of each shape in turn, the right one last.
// False, with the job file untouched, when an input is missing or unusable
// (short text, zero scale or size) or the job file cannot be written.
bool create_from_shapes(float scale, int* radii, const std::string& prefix, const std::string& job_path, float target_x,
                        float target_y);

// Reads one shape file into radii and points, and their extent. False, with
// nothing written, when the file cannot be read or decoded.
bool decode_shape_file(const std::string& path, float scale, shape::Record* points, int* radii, float& max_x,
                       float& max_y);

// Appends the radius text of a polar list to a file.
bool encode_shape_file(const std::string& path, const shape::Record* polar);

}  // namespace orkim
