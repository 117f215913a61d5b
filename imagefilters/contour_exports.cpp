// Exports of the contour followers, the drawing helpers and the picture's
// size.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/file_io.h"
#include "common/guard.h"
#include "imagefilters/contour_follow.h"
#include "imagefilters/dibcore/dib_header.h"
#include "imagefilters/image_export_win.h"
#include "include/filter.h"

using dib::PackedDib;
using filters::transform;

namespace {

// Clamps a 64-bit value into int range, so that traceCercle's box corners cannot wrap: with cx =
// INT_MAX and r = 1, cx + r is INT_MAX + 1 as a long long and becomes INT_MAX.
int saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A 16-bit field of the packed image's header, sign-extended; 0 when the
// picture cannot be read.
template <class Reader>
int header_field(HBITMAP bitmap, Reader reader) {
  int value = 0;
  filters::measure(bitmap, [&](const PackedDib& img) {
    value = static_cast<std::int16_t>(reader(img.header(), dib::kInfoHeaderSize));
  });
  return value;
}

}  // namespace

extern "C" {

int __cdecl traceLigne(HDC dc, int x1, int y1, int x2, int y2) {
  const POINT line[2] = {{x1, y1}, {x2, y2}};
  return Polyline(dc, line, 2);
}

int __cdecl traceCercle(HDC dc, int cx, int cy, int r) {
  // The circle's bounding box, each side worked out in 64 bits and then clamped, so a large radius
  // gives a clipped box rather than an int overflow.
  return Ellipse(dc, saturate(static_cast<long long>(cx) - r), saturate(static_cast<long long>(cy) - r),
                 saturate(static_cast<long long>(cx) + r), saturate(static_cast<long long>(cy) + r));
}

HBITMAP __cdecl Dessine(HDC dc, HBITMAP bitmap, POINT* corners) {
  // Five points with the last repeating the first, so the Polyline closes the square; a non-null
  // corners must have room for all five.
  const POINT square[5] = {{123, 199}, {223, 199}, {223, 299}, {123, 299}, {123, 199}};
  if (corners) std::copy(std::begin(square), std::end(square), corners);
  Polyline(dc, square, 5);
  return transform(bitmap, [](PackedDib&) {});
}

HBITMAP __cdecl tracePoints(HBITMAP bitmap, const POINT* points, int count) {
  // A null points array is refused only for a positive count; with count 0 or below, trace_points
  // runs no loop and paints nothing.
  if (!points && count > 0) return nullptr;
  return transform(bitmap, [=](PackedDib& img) { filters::trace_points(img, points, count); });
}

int __cdecl Hauteur(HBITMAP bitmap) { return header_field(bitmap, dibcore::hauteurDib); }

int __cdecl Largeur(HBITMAP bitmap) { return header_field(bitmap, dibcore::largeurDib); }

int __cdecl suitContour(HBITMAP bitmap, int* path, int x, int y) {
  if (!path) return 0;
  return guard::guarded(0, [&] {
    auto img = win::read_packed_dib(bitmap);
    // On success the walk has written kContourSteps + 1 = 1000 positions, so path must hold 2000
    // ints.
    return img && filters::suit_contour(*img, x, y, path) ? filters::kContourSteps + 1 : 0;
  });
}

int __cdecl FreeMan(HBITMAP bitmap, int x, int, int y, int, const char* file) {
  if (!file) return 0;
  return guard::guarded(0, [&] {
    auto img = win::read_packed_dib(bitmap);
    if (!img) return 0;
    // The start index is y * width + x in 64 bits, in pixel order; an index outside the picture
    // gives an empty chain.
    const auto chain = filters::follow_chain(*img, static_cast<long long>(y) * img->width() + x);
    // The file holds what was found, nothing when the scan found no start.
    if (!fileio::replace_file(file, filters::chain_text(chain))) return 0;
    return static_cast<int>(chain.size());
  });
}

}  // extern "C"
