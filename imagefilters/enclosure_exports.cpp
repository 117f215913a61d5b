// Exports of the enclosure fills and masks.
#include <windows.h>

#include "common/file_io.h"
#include "imagefilters/enclosure_fill.h"
#include "imagefilters/image_export_win.h"
#include "imagefilters/parity_mask.h"
#include "imagefilters/region_marks.h"
#include "include/filter.h"

using dib::PackedDib;
using filters::transform;

extern "C" {

// Each export returns a new bitmap and leaves the caller's handle unchanged; transform gives null
// when the bitmap cannot be read or any step fails.
HBITMAP __cdecl FillPoly(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::fill_poly(img); });
}

// The box is columns x0 to x1 - 1 and rows y0 to y1 - 1, clamped to the picture; note the argument
// order x0, x1, y0, y1.
HBITMAP __cdecl FillPoly2b(HBITMAP bitmap, int x0, int x1, int y0, int y1) {
  return transform(bitmap, [=](PackedDib& img) { filters::fill_poly2b(img, x0, x1, y0, y1); });
}

// Rows widen by 5 on each side: y0 = 10, y1 = 20 gives rows 5 to 24.
HBITMAP __cdecl FillPoly2(HBITMAP bitmap, int x0, int x1, int y0, int y1) {
  return transform(bitmap, [=](PackedDib& img) { filters::fill_poly2(img, x0, x1, y0, y1); });
}

// Same widened box, but the contour and the enclosed area are white.
HBITMAP __cdecl FillPoly3(HBITMAP bitmap, int x0, int x1, int y0, int y1) {
  return transform(bitmap, [=](PackedDib& img) { filters::fill_poly3(img, x0, x1, y0, y1); });
}

HBITMAP __cdecl chercheMasqueH(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) { filters::cherche_masque_h(img); });
}

// The split column is clamped to 0..width and belongs to neither half.
HBITMAP __cdecl chercheMasqueH2(HBITMAP bitmap, int split) {
  return transform(bitmap, [=](PackedDib& img) { filters::cherche_masque_h2(img, split); });
}

HBITMAP __cdecl chercheMasqueV(HBITMAP bitmap) {
  return transform(bitmap, [](PackedDib& img) {
    // Only keep_white runs here, with no parity fill.
    filters::keep_white(img);
    // The empty file "aaaa.aaa" in the current folder, created or emptied;
    // when it cannot be written the picture is the same.
    fileio::replace_file("aaaa.aaa", std::string());
  });
}

HBITMAP __cdecl ChercheIdentique(HBITMAP bitmap, int x, int y) {
  // Because the lambda returns the call's result, a bool false from cherche_identique makes
  // transform return null.
  return transform(bitmap, [=](PackedDib& img) { return filters::cherche_identique(img, x, y); });
}

HBITMAP __cdecl DetectPoly(HBITMAP bitmap, int x0, int x1, int y0, int y1) {
  return transform(bitmap, [=](PackedDib& img) { filters::detect_poly(img, x0, x1, y0, y1); });
}

}  // extern "C"
