// Exports of the white-region boxes and the lens tints.
#include <windows.h>

#include "imagefilters/image_export_win.h"
#include "imagefilters/lens_tint.h"
#include "imagefilters/white_box.h"
#include "include/filter.h"

using dib::PackedDib;
using filters::measure;
using filters::transform;

namespace {

// Measures the white box of columns [first, end) that columns(img) gives
// and stores it through the caller's pointers; nothing is stored when a
// pointer is null or the picture cannot be read.
template <class Columns>
void report_box(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax, Columns columns) {
  // All four pointers are checked before the picture is read, so a single null pointer leaves
  // every output untouched.
  if (!xmin || !ymin || !xmax || !ymax) return;
  measure(bitmap, [&](const PackedDib& img) {
    // The band is computed from the picture just read, so it can depend on its width; out-of-range
    // bounds pass through unchanged and white_box clamps them.
    const auto [first, end] = columns(img);
    // With no white pixel in the band, the default box (1000, 1000, 0, 0) is what gets stored.
    const filters::WhiteBox box = filters::white_box(img, first, end);
    *xmin = box.xmin;
    *ymin = box.ymin;
    *xmax = box.xmax;
    *ymax = box.ymax;
  });
}

// A half-open band of columns, first included and end excluded, as each export's lambda returns
// it.
struct Columns {
  int first, end;
};

}  // namespace

extern "C" {

void __cdecl analyseImage(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax) {
  // For a width of 641 this band is columns 0 to 319; column 320 falls to analyseImageDroite,
  // whose band is 320 to 640.
  report_box(bitmap, xmin, ymin, xmax, ymax, [](const PackedDib& img) { return Columns{0, img.width() / 2}; });
}

void __cdecl analyseImageDroite(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax) {
  report_box(bitmap, xmin, ymin, xmax, ymax, [](const PackedDib& img) {
    return Columns{img.width() / 2, img.width()};
  });
}

// A column at or past the width leaves an empty band after clamping, so the default box is
// reported.
void __cdecl analyseImageDroiteX(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax, int column) {
  report_box(bitmap, xmin, ymin, xmax, ymax, [=](const PackedDib& img) { return Columns{column, img.width()}; });
}

void __cdecl analyseImageGaucheX(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax, int column) {
  // Column itself is excluded here and included by analyseImageDroiteX, so the two bands for the
  // same column split the picture without overlap.
  report_box(bitmap, xmin, ymin, xmax, ymax, [=](const PackedDib&) { return Columns{0, column}; });
}

void __cdecl analyseImageGlobal(HBITMAP bitmap, int* xmin, int* ymin, int* xmax, int* ymax) {
  report_box(bitmap, xmin, ymin, xmax, ymax, [](const PackedDib& img) { return Columns{0, img.width()}; });
}

HBITMAP __cdecl teinteVerre(HBITMAP photo, short rowTop, short rowBottom, COLORREF colour, short density) {
  return transform(photo, [=](PackedDib& img) { filters::teinte_verre(img, rowTop, rowBottom, colour, density); });
}

HBITMAP __cdecl degradeVerre(HBITMAP photo, short rowTop, short rowBottom, COLORREF colour, short density) {
  return transform(photo, [=](PackedDib& img) { filters::degrade_verre(img, rowTop, rowBottom, colour, density); });
}

HBITMAP __cdecl teinteVerre2(HBITMAP photo, HBITMAP mask, short rowTop, short rowBottom, COLORREF colour,
                             short density) {
  return transform(photo, [=](PackedDib& img) {
    // The mask is read on every call, inside the lambda; when it cannot be read, the lambda
    // returns false without tinting.
    auto m = win::read_packed_dib(mask);
    return m && filters::teinte_verre2(img, *m, rowTop, rowBottom, colour, density);
  });
}

HBITMAP __cdecl degradeVerre2(HBITMAP photo, HBITMAP mask, short rowTop, short rowBottom, COLORREF colour,
                              short density) {
  return transform(photo, [=](PackedDib& img) {
    auto m = win::read_packed_dib(mask);
    return m && filters::degrade_verre2(img, *m, rowTop, rowBottom, colour, density);
  });
}

}  // extern "C"
