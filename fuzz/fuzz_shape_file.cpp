// Shape files and job input files from outside: a shape file through the
// whole path into a job file's radius text, and the same bytes as the job
// input file of a header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lenscontour/job_file.h"
#include "lenscontour/radius_text.h"
#include "lenscontour/shape_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  radius::Whole radii;
  std::string text;
  if (shape::job_text(bytes, 0.1f, 2000.0f, 1500.0f, radii, text)) {
    // What is written must read back as a radius text without a byte 0.
    if (!radius::decode(text) || text.find('\0') != std::string::npos) __builtin_trap();
  }
  const std::string header = job::header(bytes, bytes);
  if (header.compare(0, 5, "[job]") != 0) __builtin_trap();
  return 0;
}
