#include "lenscontour/text_files.h"

#include <cerrno>
#include <cstdio>

#include "common/file_io.h"
#include "lenscontour/text_mode.h"

namespace textfiles {

std::optional<std::string> read_stored(const std::string& path) {
  auto bytes = fileio::read_file(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool write_text(const std::string& path, std::string_view text) {
  return fileio::replace_file(path, textmode::to_file(text));
}

bool append_text(const std::string& path, std::string_view text) {
  std::string content;
  if (auto old = read_stored(path)) {
    content = std::move(*old);
  } else {
    // Only a file that is not there counts as empty; one that is there but
    // cannot be read must not be replaced.
    errno = 0;
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe) std::fclose(probe);
    if (probe || errno != ENOENT) return false;
  }
  content += textmode::to_file(text);
  return fileio::replace_file(path, content);
}

}  // namespace textfiles
