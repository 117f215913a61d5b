// Exports that measure a lens drawn in pure white: 1024 traced radii into
// the job file, and 72 detected radii into a 72-radius file.
#include <windows.h>

#include "include/Tracol.h"
#include "lenscontour/contour72.h"
#include "lenscontour/contour_trace.h"
#include "lenscontour/dotted_picture_win.h"
#include "lenscontour/messages.h"
#include "lenscontour/traced_job.h"

using dib::PackedDib;

namespace {

// path is tested inside the work, so a null path takes the same route as an unwritable file: the
// kOpenFileError box and a null bitmap.
HBITMAP detection(contour::Detection kind, const char* path, int cx, int cy, HBITMAP picture) {
  return tracol::dotted_picture(picture, tracol::kOpenFileError, [&](PackedDib& img) {
    return path && contour::detect_into_file(img, kind, path, cx, cy);
  });
}

}  // namespace

extern "C" {

// Traces the left lens (scanned toward the right edge) into the job file; a null job path or a
// failed trace shows kOrkimFileError and returns null. DroiteOrrkim below does the same for the
// right lens.
HBITMAP __cdecl GaucheOrrkim(char* jobPath, int cx, int cy, HBITMAP picture, float mmPerPixel, int xLimit) {
  return tracol::dotted_picture(picture, tracol::kOrkimFileError, [&](PackedDib& img) {
    return jobPath && orkim::trace_left(img, {jobPath, cx, cy, mmPerPixel, xLimit});
  });
}

HBITMAP __cdecl DroiteOrrkim(char* jobPath, int cx, int cy, HBITMAP picture, float mmPerPixel, int xLimit) {
  return tracol::dotted_picture(picture, tracol::kOrkimFileError, [&](PackedDib& img) {
    return jobPath && orkim::trace_right(img, {jobPath, cx, cy, mmPerPixel, xLimit});
  });
}

// Smooths 1024 radii in place and returns 1024; a null pointer returns 0 and touches nothing.
int __cdecl Lissage_Rayon(double* radii) { return radii ? contour::lissage_rayon(radii) : 0; }

// The whole-picture detection, radii scaled by 0.46; the two exports below measure only the left
// or the right half.
HBITMAP __cdecl detectionContour(char* path, int cx, int cy, HBITMAP picture) {
  return detection(contour::Detection::lens, path, cx, cy, picture);
}

HBITMAP __cdecl detectionVerreRudeviGauche(char* path, int cx, int cy, HBITMAP picture) {
  return detection(contour::Detection::drilled_left, path, cx, cy, picture);
}

HBITMAP __cdecl detectionVerreRudeviDroite(char* path, int cx, int cy, HBITMAP picture) {
  return detection(contour::Detection::drilled_right, path, cx, cy, picture);
}

}  // extern "C"
