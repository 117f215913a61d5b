// Walks along contours from a starting point, and red points drawn on a
// picture. Rows count from the bottom unless said otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/packed_dib.h"

namespace filters {

// Steps of suit_contour's walk; its path holds the start and every step:
// 2 * (kContourSteps + 1) integers.
inline constexpr int kContourSteps = 999;

// From column x of row h - y (y counting rows from the top, the top row
// being 1), kContourSteps steps each to the neighbour whose blue byte is
// nearest the current one; neighbours are taken in pixel order (above left,
// above, above right, left, right, below left, below, below right; the
// first wins ties), skipping the one the walk came from and any index
// outside the picture. Each position is appended to path as column and row.
// False, with path untouched, when the start lies outside the picture.
bool suit_contour(const dib::PackedDib& img, int x, int y, int* path);

struct ChainPoint {
  int x, y;
  friend bool operator==(ChainPoint a, ChainPoint b) { return a.x == b.x && a.y == b.y; }
};

// The chain of pixels whose blue byte is 128: it starts at the first such
// pixel from the pixel with index start on (in pixel order), then goes
// each time to the first such neighbour in the order right, left, above,
// below, above right, below left, below right, above left, until it comes
// back to its start or finds none. Visited pixels other than the start are
// painted red in img so the chain never takes them again. Empty when start
// lies outside the picture or no pixel from it on has the blue byte 128.
std::vector<ChainPoint> follow_chain(dib::PackedDib& img, long long start);

// The chain as lines "x(k)=column" and "y(k)=row", each ending with CR LF.
std::string chain_text(const std::vector<ChainPoint>& chain);

// The pixel at column x of row y becomes pure red; nothing happens outside
// the picture.
void paint_red(dib::PackedDib& img, long long x, long long y);

// paint_red at each of count points (anything with integer members x and
// y).
template <class Point>
void trace_points(dib::PackedDib& img, const Point* points, int count) {
  using X = std::make_unsigned_t<decltype(points->x)>;
  using Y = std::make_unsigned_t<decltype(points->y)>;
  const auto w = static_cast<X>(img.width());
  const auto h = static_cast<Y>(img.height());
  std::uint8_t* const pixels = img.pixels();
  const std::size_t stride = img.stride();
  const auto paint = [&](const Point& point) {
    // Negative coordinates become large unsigned values: one test a side.
    const auto x = static_cast<X>(point.x);
    const auto y = static_cast<Y>(point.y);
    if (x >= w || y >= h) return;
    std::uint8_t* p = pixels + static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x);
    p[0] = 0;
    p[1] = 0;
    p[2] = 255;
  };
  // Four points a round: the loop's own steps shared.
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    paint(points[k]);
    paint(points[k + 1]);
    paint(points[k + 2]);
    paint(points[k + 3]);
  }
  for (; k < count; ++k) paint(points[k]);
}

}  // namespace filters
