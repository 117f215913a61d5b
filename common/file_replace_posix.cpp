// replace_file for the native build.
#include <cstdio>
#include <string>

#include "common/file_io.h"

namespace fileio {

bool replace_file(const std::string& path, const void* data, std::size_t size) {
  static unsigned counter = 0;
  // The temporary file sits next to the target, and the counter gives each call in the process a
  // different name.
  const std::string temp = path + ".~" + std::to_string(++counter) + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = (size == 0 || std::fwrite(data, 1, size, f) == size);
  const bool closed = std::fclose(f) == 0;
  // The rename runs only after both the write and the close have succeeded. Otherwise the
  // temporary file is removed and the target is left untouched.
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace fileio
