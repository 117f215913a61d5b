/*
 * Reads a whole file in 64 KiB chunks, and tests whether a file exists by opening it for reading.
 * The FileCloser deleter closes the stream on every return path.
 */
#include "common/file_io.h"

#include <cstdio>
#include <memory>

namespace fileio {
namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path, std::uint64_t max_bytes) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::vector<std::uint8_t> data;
  std::uint8_t chunk[65536];
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    if (n == 0) break;
    // The check comes before the append, so data never grows past max_bytes.
    if (data.size() + n > max_bytes) return std::nullopt;
    data.insert(data.end(), chunk, chunk + n);
  }
  // fread returns 0 both at end of file and on error; ferror tells the two apart.
  if (std::ferror(f.get())) return std::nullopt;
  return data;
}

bool file_exists(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

}  // namespace fileio
