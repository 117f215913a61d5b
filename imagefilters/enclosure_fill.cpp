#include "imagefilters/enclosure_fill.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imagefilters/pixel_scan.h"

namespace filters {
namespace {

using dib::PackedDib;

void fill(std::uint8_t* p, std::uint8_t v) { p[0] = p[1] = p[2] = v; }

// Pixels first to end - 1 of row y all set to v.
void fill_span(PackedDib& img, int y, int first, int end, std::uint8_t v) {
  if (first < end) std::memset(img.at(first, y), v, 3 * static_cast<std::size_t>(end - first));
}

// Columns x0 to x1 - 1 and rows y0 to y1 - 1, each bound within the
// picture. A walk that would end on a row beyond the picture ends on "no
// contour" whether its bound lies one row or many rows out, so clamping
// the rows changes no result.
struct Box {
  int x0, x1, y0, y1;
};

Box clamp_box(const PackedDib& img, long long x0, long long x1, long long y0, long long y1) {
  const long long w = img.width(), h = img.height();
  return {static_cast<int>(std::clamp(x0, 0LL, w)), static_cast<int>(std::clamp(x1, 0LL, w)),
          static_cast<int>(std::clamp(y0, 0LL, h)), static_cast<int>(std::clamp(y1, 0LL, h))};
}

// The four walks from a pixel end on contour exactly when contour lies
// between the pixel and each bound: to the left a contour pixel at or
// after x0, to the right one before x1 or else the pixel where the walk
// stops, and the same for rows. So only the first and last contour pixel
// of each row and of each column in the box matter, and two passes over
// the picture do the work of the walks. The contour is the pixels whose
// three bytes equal marker.
void enclose(PackedDib& img, Box box, std::uint8_t marker, std::uint8_t inside, std::uint8_t outside) {
  const int w = img.width(), h = img.height();
  const int cols = std::max(box.x1 - box.x0, 0);
  const int rows = std::max(box.y1 - box.y0, 0);
  const auto contour = [marker](const std::uint8_t* p) { return p[0] == marker && p[1] == marker && p[2] == marker; };
  // Calls f(column) for each contour pixel of row y in the box's columns.
  const auto each_contour = [&](int y, auto f) {
    const std::uint8_t* begin = img.at(box.x0, y);
    const std::uint8_t* end = img.at(box.x1, y);
    for (const std::uint8_t* p = scan::find_pixel(begin, end, marker); p != end;
         p = scan::find_pixel(p + 3, end, marker)) {
      f(box.x0 + static_cast<int>((p - begin) / 3));
    }
  };

  // Per column of the box: pixels strictly between low and high are closed
  // below and above. high is "no limit" when the upward walk's end pixel
  // (row y1) is contour.
  std::vector<int> low(static_cast<std::size_t>(cols), INT_MAX);
  std::vector<int> high(static_cast<std::size_t>(cols), INT_MIN);
  // Per row of the box: the first and last contour column; last is "no
  // limit" when the rightward walk's end pixel is contour.
  std::vector<int> first(static_cast<std::size_t>(rows), INT_MAX);
  std::vector<int> last(static_cast<std::size_t>(rows), INT_MIN);

  if (cols > 0) {
    for (int y = box.y0; y < box.y1; ++y) {
      int& row_first = first[static_cast<std::size_t>(y - box.y0)];
      int& row_last = last[static_cast<std::size_t>(y - box.y0)];
      each_contour(y, [&](int x) {
        const std::size_t c = static_cast<std::size_t>(x - box.x0);
        if (low[c] == INT_MAX) low[c] = y;
        high[c] = y;
        if (row_first == INT_MAX) row_first = x;
        row_last = x;
      });
      // The rightward walk's end pixel: index y*w + x1.
      if (box.x1 < w ? contour(img.at(box.x1, y)) : (y + 1 < h && contour(img.at(0, y + 1)))) row_last = INT_MAX;
    }
    if (box.y1 < h) each_contour(box.y1, [&](int x) { high[static_cast<std::size_t>(x - box.x0)] = INT_MAX; });
  }

  for (int y = 0; y < h; ++y) {
    if (y < box.y0 || y >= box.y1 || cols == 0) {
      fill_span(img, y, 0, w, outside);
      continue;
    }
    fill_span(img, y, 0, box.x0, outside);
    fill_span(img, y, box.x1, w, outside);
    // Contour and closed pixels lie from the row's first contour pixel to
    // its last, or to x1 when the rightward walk ends on contour anyway.
    const int a = first[static_cast<std::size_t>(y - box.y0)];
    const int b = last[static_cast<std::size_t>(y - box.y0)];
    const int from = std::min(a, box.x1);
    const int to = b == INT_MAX ? box.x1 : std::min(b + 1, box.x1);
    fill_span(img, y, box.x0, from, outside);
    std::uint8_t* p = img.at(from, y);
    for (int x = from; x < to; ++x, p += 3) {
      const std::size_t c = static_cast<std::size_t>(x - box.x0);
      const bool closed = x > a && x < b && y > low[c] && y < high[c];
      fill(p, closed || contour(p) ? inside : outside);
    }
    fill_span(img, y, std::max(to, from), box.x1, outside);
  }
}

}  // namespace

void fill_poly(PackedDib& img) {
  const int w = img.width();
  for (int y = 0; y < img.height(); ++y) {
    const std::uint8_t* begin = img.row(y);
    const std::uint8_t* end = img.at(w, y);
    const auto next_black = [&](int x) {
      return static_cast<int>((scan::find_pixel(img.at(x, y), end, 0) - begin) / 3);
    };
    const auto black_run_end = [&](int x) {
      while (x < w && (begin[3 * x] | begin[3 * x + 1] | begin[3 * x + 2]) == 0) ++x;
      return x;
    };
    int x = 0;
    bool outside = true;
    while (x < w) {
      const int black = next_black(x);
      if (outside) {
        fill_span(img, y, x, black, 255);
        x = black_run_end(black);
      } else if (black < w) {
        fill_span(img, y, x, black, 0);
        x = black_run_end(black);
      } else {
        fill(img.at(x, y), 0);  // no black pixel left: only this one is passed over
        ++x;
      }
      outside = !outside;
    }
  }
}

void fill_poly2b(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0, y1), 0, 0, 255);
}

void fill_poly2(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0 - 5LL, y1 + 5LL), 0, 0, 255);
}

void fill_poly3(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0 - 5LL, y1 + 5LL), 255, 255, 0);
}

}  // namespace filters
