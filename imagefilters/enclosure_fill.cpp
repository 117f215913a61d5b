#include "imagefilters/enclosure_fill.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace filters {
namespace {

using dib::PackedDib;

bool is_black(const std::uint8_t* p) { return (p[0] | p[1] | p[2]) == 0; }
bool is_white(const std::uint8_t* p) { return (p[0] & p[1] & p[2]) == 255; }
void fill(std::uint8_t* p, std::uint8_t v) { p[0] = p[1] = p[2] = v; }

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
// the picture do the work of the walks.
template <class IsContour>
void enclose(PackedDib& img, Box box, IsContour contour, std::uint8_t inside, std::uint8_t outside) {
  const int w = img.width(), h = img.height();
  const int cols = std::max(box.x1 - box.x0, 0);
  const int rows = std::max(box.y1 - box.y0, 0);

  // Per column of the box: pixels strictly between low and high are closed
  // below and above. high is "no limit" when the upward walk's end pixel
  // (row y1) is contour.
  std::vector<int> low(static_cast<std::size_t>(cols), INT_MAX);
  std::vector<int> high(static_cast<std::size_t>(cols), INT_MIN);
  // Per row of the box: the same for the columns.
  std::vector<int> first(static_cast<std::size_t>(rows), INT_MAX);
  std::vector<int> last(static_cast<std::size_t>(rows), INT_MIN);

  for (int y = box.y0; y < box.y1; ++y) {
    const std::uint8_t* p = img.at(box.x0, y);
    int& row_first = first[static_cast<std::size_t>(y - box.y0)];
    int& row_last = last[static_cast<std::size_t>(y - box.y0)];
    for (int x = box.x0; x < box.x1; ++x, p += 3) {
      if (!contour(p)) continue;
      const std::size_t c = static_cast<std::size_t>(x - box.x0);
      if (low[c] == INT_MAX) low[c] = y;
      high[c] = y;
      if (row_first == INT_MAX) row_first = x;
      row_last = x;
    }
    // The rightward walk's end pixel: index y*w + x1.
    const bool right_end = box.x1 < w ? contour(img.at(box.x1, y)) : (y + 1 < h && contour(img.at(0, y + 1)));
    if (right_end) row_last = INT_MAX;
  }
  if (box.y1 < h) {
    const std::uint8_t* p = img.at(box.x0, box.y1);
    for (int c = 0; c < cols; ++c, p += 3) {
      if (contour(p)) high[static_cast<std::size_t>(c)] = INT_MAX;
    }
  }

  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = img.row(y);
    if (y < box.y0 || y >= box.y1) {
      std::fill(row, row + 3 * static_cast<std::size_t>(w), outside);
      continue;
    }
    std::fill(row, row + 3 * static_cast<std::size_t>(box.x0), outside);
    std::fill(img.at(box.x1, y), row + 3 * static_cast<std::size_t>(w), outside);
    const int a = first[static_cast<std::size_t>(y - box.y0)];
    const int b = last[static_cast<std::size_t>(y - box.y0)];
    std::uint8_t* p = img.at(box.x0, y);
    for (int x = box.x0; x < box.x1; ++x, p += 3) {
      const std::size_t c = static_cast<std::size_t>(x - box.x0);
      const bool closed = x > a && x < b && y > low[c] && y < high[c];
      fill(p, closed || contour(p) ? inside : outside);
    }
  }
}

}  // namespace

void fill_poly(PackedDib& img) {
  const int w = img.width();
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* row = img.row(y);
    int last_black = -1;
    for (int x = w - 1; x >= 0; --x) {
      if (is_black(row + 3 * x)) {
        last_black = x;
        break;
      }
    }
    int x = 0;
    bool outside = true;
    const auto black_at = [&](int col) { return is_black(row + 3 * col); };
    while (x < w) {
      if (outside) {
        for (; x < w && !black_at(x); ++x) fill(row + 3 * x, 255);
        for (; x < w && black_at(x); ++x) fill(row + 3 * x, 0);
      } else if (last_black >= x) {
        for (; x < w && !black_at(x); ++x) fill(row + 3 * x, 0);
        for (; x < w && black_at(x); ++x) fill(row + 3 * x, 0);
      } else {
        fill(row + 3 * x, 0);
        ++x;
      }
      outside = !outside;
    }
  }
}

void fill_poly2b(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0, y1), is_black, 0, 255);
}

void fill_poly2(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0 - 5LL, y1 + 5LL), is_black, 0, 255);
}

void fill_poly3(PackedDib& img, int x0, int x1, int y0, int y1) {
  enclose(img, clamp_box(img, x0, x1, y0 - 5LL, y1 + 5LL), is_white, 255, 0);
}

}  // namespace filters
