/*
 * Writes a job file from a traced picture in two calls. trace_left creates the file with the
 * header and the left text. trace_right appends the right key and text, so the left call must come
 * first for the file to hold both halves in order.
 */
#include "lenscontour/traced_job.h"

#include "lenscontour/contour_trace.h"
#include "lenscontour/job_file.h"
#include "lenscontour/radius_text.h"
#include "lenscontour/text_files.h"

namespace orkim {
namespace {

// The lens's radius text in hundredths of a millimetre, the picture dotted.
std::string traced_text(dib::PackedDib& picture, contour::Lens lens, const TraceRequest& r) {
  // The picture is dotted while the radii are still in pixels; they are converted to hundredths in
  // place only afterwards.
  std::vector<double> radii = contour::trace_lens(picture, lens, r.cx, r.cy, r.x_limit);
  contour::dot_traced(picture, r.cx, r.cy, radii);
  contour::to_hundredths(radii.data(), r.mm_per_pixel);
  return radius::encode(radii.data());
}

}  // namespace

bool trace_left(dib::PackedDib& picture, const TraceRequest& request) {
  const auto input = textfiles::read_stored(job::kInputFile);
  if (!input) return false;
  const std::string text = job::header(request.job_path, *input) + traced_text(picture, contour::Lens::left, request);
  return textfiles::write_text(request.job_path, text);
}

bool trace_right(dib::PackedDib& picture, const TraceRequest& request) {
  // Unlike the left side, this side does not read orkim.dat; it relies on the header already being
  // in the file.
  const std::string text = std::string(job::kRightKey) + traced_text(picture, contour::Lens::right, request);
  return textfiles::append_text(request.job_path, text);
}

}  // namespace orkim
