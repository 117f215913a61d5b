// Exports of the job file's name and of the shape files.
#include <windows.h>

#include <cstring>

#include "common/guard.h"
#include "common/win/message_box.h"
#include "include/Tracol.h"
#include "lenscontour/job_file.h"
#include "lenscontour/messages.h"
#include "lenscontour/shape_job.h"

namespace {

void file_error() { win::message_box(tracol::kOrkimFileError); }

}  // namespace

extern "C" {

// Returns 0 with the twelve-character name and its terminator copied into name, which must hold 13
// bytes; a number outside 0..999 empties name and returns 1.
int __cdecl FichierOrkim(int numero, int shop, char* name) {
  return guard::guarded(1, [&] {
    if (!name) return 1;
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Only the last two digits of the year go in, as job::Date expects.
    const auto file = job::file_name(numero, shop, {now.wMonth, now.wDay, now.wYear % 100});
    if (!file) {
      name[0] = '\0';
      return 1;
    }
    std::memcpy(name, file->c_str(), file->size() + 1);  // twelve characters and the terminator
    return 0;
  });
}

void __cdecl createOrrkim(float scale, int* radii, char* prefix, char* jobPath, float targetX, float targetY) {
  guard::guarded_void([&] {
    // A null prefix or job path shows the box without calling create_from_shapes.
    if (!prefix || !jobPath || !orkim::create_from_shapes(scale, radii, prefix, jobPath, targetX, targetY)) {
      file_error();
    }
  });
}

void __cdecl decodeOrrkim(float scale, double (*points)[2], int* radii, char* path, float* maxX, float* maxY) {
  guard::guarded_void([&] {
    // Missing output pointers return silently; only a missing path or a failed decode shows the
    // box.
    if (!points || !radii || !maxX || !maxY) return;
    if (!path || !orkim::decode_shape_file(path, scale, points, radii, *maxX, *maxY)) file_error();
  });
}

void __cdecl rescaleOrrkim(double (*polar)[2], const double (*points)[2], float a, float b, float c, float d) {
  guard::guarded_void([&] {
    if (!polar || !points) return;
    // False from rescale shows the same file error box, although no file is involved here.
    if (!shape::rescale(polar, points, a, b, c, d)) file_error();
  });
}

void __cdecl encodeOrrkim(const double (*polar)[2], char* path) {
  guard::guarded_void([&] {
    if (!polar) return;
    // A null outline returns silently, while a null path shows the box like a failed write.
    if (!path || !orkim::encode_shape_file(path, polar)) file_error();
  });
}

}  // extern "C"
