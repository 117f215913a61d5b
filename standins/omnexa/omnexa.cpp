// Stand-in for Omnexa.dll, the suite's bitmap file library: Load reads a BMP
// file into a screen-compatible bitmap, Save writes a bitmap as a 24-bit BMP
// file. When a file "omnexa.log" exists in the working folder, every call is
// appended to it ("Load <path>" / "Save <path>"), so tests can see what the
// system asked for.
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/guard.h"
#include "common/win/bitmap_dib.h"
#include "common/win/handles.h"

namespace {

void log_call(const char* entry, const char* path) {
  if (!fileio::file_exists("omnexa.log")) return;
  if (std::FILE* f = std::fopen("omnexa.log", "ab")) {
    std::fprintf(f, "%s %s\r\n", entry, path ? path : "(null)");
    std::fclose(f);
  }
}

}  // namespace

extern "C" HBITMAP __stdcall Load(HWND owner, const char* path) {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    log_call("Load", path);
    if (!path) return nullptr;
    auto file = fileio::read_file(path);
    if (!file) return nullptr;
    auto image = bmp::read(*file);
    if (!image) return nullptr;
    return win::make_bitmap(*image).release();
  });
}

extern "C" int __stdcall Save(HBITMAP bitmap, const char* path) {
  return guard::guarded<int>(0, [&]() -> int {
    log_call("Save", path);
    if (!path) return 0;
    auto image = win::read_packed_dib(bitmap);
    if (!image) return 0;
    return fileio::replace_file(path, bmp::write(*image)) ? 1 : 0;
  });
}
