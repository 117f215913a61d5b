// A job file written from a traced picture: the left lens creates it with
// the header and the left radius text, the right lens adds its radius text.
#pragma once

#include <string>

#include "common/packed_dib.h"

namespace orkim {

struct TraceRequest {
  std::string job_path;
  int cx;  // the lens centre, row counted from the bottom
  int cy;
  float mm_per_pixel;
  int x_limit;  // the column between the two lenses
};

// Reads orkim.dat, traces the left lens, dots the picture in red and
// replaces the job file with header and left radius text. False when
// orkim.dat cannot be read or the job file cannot be written; the job file
// is then untouched.
bool trace_left(dib::PackedDib& picture, const TraceRequest& request);

// Traces the right lens, dots the picture and appends "\nradiusr=" and the
// right radius text to the job file. False, with the file untouched, when it
// cannot be written.
bool trace_right(dib::PackedDib& picture, const TraceRequest& request);

}  // namespace orkim
