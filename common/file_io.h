// Whole-file reading and safe replacement of files. A replacement is written
// to a temporary file in the same folder and then renamed over the target, so
// a failure never leaves a half-written file and never loses the old one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fileio {

// nullopt when the file cannot be opened or read. Files larger than
// max_bytes are refused rather than read.
std::optional<std::vector<std::uint8_t>> read_file(const std::string& path, std::uint64_t max_bytes = 512u << 20);

// Writes data to path through a temporary file and a rename; false, with
// the target untouched, on any failure.
bool replace_file(const std::string& path, const void* data, std::size_t size);
inline bool replace_file(const std::string& path, const std::vector<std::uint8_t>& data) {
  return replace_file(path, data.data(), data.size());
}
inline bool replace_file(const std::string& path, const std::string& text) {
  return replace_file(path, text.data(), text.size());
}

bool file_exists(const std::string& path);

}  // namespace fileio
