// replace_file for the Windows builds: a temporary file beside the target,
// then MoveFileEx, which (unlike the C library's rename) replaces the target.
#include <windows.h>

#include <string>

#include "common/file_io.h"
#include "common/win/handles.h"

namespace fileio {

bool replace_file(const std::string& path, const void* data, std::size_t size) {
  static LONG counter = 0;
  const std::string temp = path + ".~" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(InterlockedIncrement(&counter)) + ".tmp";
  {
    win::File f(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) return false;
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
      DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
      DWORD written = 0;
      if (!WriteFile(f.get(), p, chunk, &written, nullptr) || written != chunk) {
        f.reset();
        DeleteFileA(temp.c_str());
        return false;
      }
      p += written;
      left -= written;
    }
  }
  if (!MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace fileio
