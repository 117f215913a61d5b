/*
 * Connects shape files on disk to the shape steps. create_from_shapes reads orkim.dat and converts
 * both shape files before it writes anything. It then writes the header, the left text, the right
 * key and the right text in a single replacing write. decode_shape_file and encode_shape_file wrap
 * the single steps of reading one file into points and appending one polar list.
 */
#include "lenscontour/shape_job.h"

#include <algorithm>

#include "lenscontour/job_file.h"
#include "lenscontour/text_files.h"

namespace orkim {

bool create_from_shapes(float scale, int* radii, const std::string& prefix, const std::string& job_path, float target_x,
                        float target_y) {
  const auto input = textfiles::read_stored(job::kInputFile);
  if (!input) return false;
  std::string texts[2];
  const char* suffixes[2] = {"g.orr", "d.orr"};
  for (int side = 0; side < 2; ++side) {
    const auto stored = textfiles::read_stored(prefix + suffixes[side]);
    radius::Whole decoded;
    if (!stored || !shape::job_text(*stored, scale, target_x, target_y, decoded, texts[side])) return false;
    // Both sides copy into the same array, so after the loop it holds the right shape's radii.
    if (radii) std::copy(decoded.begin(), decoded.end(), radii);
  }
  // This is reached only when both sides have converted, so any earlier failure leaves the job
  // file untouched.
  return textfiles::write_text(job_path,
                               job::header(job_path, *input) + texts[0] + std::string(job::kRightKey) + texts[1]);
}

bool decode_shape_file(const std::string& path, float scale, shape::Record* points, int* radii, float& max_x,
                       float& max_y) {
  const auto stored = textfiles::read_stored(path);
  if (!stored) return false;
  radius::Whole decoded;
  shape::Extent extent;
  if (!shape::decode(*stored, scale, decoded, points, extent)) return false;
  // radii must have room for every decoded radius; it is written only after decode succeeds.
  std::copy(decoded.begin(), decoded.end(), radii);
  max_x = extent.max_x;
  max_y = extent.max_y;
  return true;
}

bool encode_shape_file(const std::string& path, const shape::Record* polar) {
  return textfiles::append_text(path, shape::radius_text(polar));
}

}  // namespace orkim
