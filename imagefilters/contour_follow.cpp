#include "imagefilters/contour_follow.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "common/number_text.h"
#include "common/text_writer.h"
#include "imagefilters/pixel_scan.h"

namespace filters {
namespace {

using dib::PackedDib;

constexpr std::uint8_t kChainValue = 128;

void make_red(std::uint8_t* p) {
  p[0] = 0;
  p[1] = 0;
  p[2] = 255;
}

std::optional<ChainPoint> next_in_chain(const PackedDib& img, ChainPoint at) {
  static const int dx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  static const int dy[8] = {0, 0, 1, -1, 1, -1, -1, 1};
  for (int k = 0; k < 8; ++k) {
    const ChainPoint q{at.x + dx[k], at.y + dy[k]};
    if (img.contains(q.x, q.y) && img.at(q.x, q.y)[0] == kChainValue) return q;
  }
  return std::nullopt;
}

}  // namespace

bool suit_contour(const PackedDib& img, int x, int y, int* path) {
  const int w = img.width(), h = img.height();
  const long long start_row = static_cast<long long>(h) - y;
  if (x < 0 || x >= w || start_row < 0 || start_row >= h) return false;
  // Neighbour k as a step of column and row; a step past either end of a
  // row lands on the neighbouring row, as in pixel order (a row's first
  // pixel has the previous row's last pixel on its left). The reverse of
  // neighbour k is 7 - k. The walk keeps its column and row, so no step
  // divides.
  static const int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static const int kDy[8] = {1, 1, 1, 0, 0, -1, -1, -1};
  const std::uint8_t* const pixels = img.pixels();
  const std::size_t stride = img.stride();
  const auto blue = [&](int cx, int cy) {
    return pixels[static_cast<std::size_t>(cy) * stride + 3 * static_cast<std::size_t>(cx)];
  };
  int cx = x, cy = static_cast<int>(start_row);
  int current = blue(cx, cy);
  int excluded = -1;
  path[0] = cx;
  path[1] = cy;
  for (int step = 1; step <= kContourSteps; ++step) {
    int best = 1000, chosen = -1, to_x = cx, to_y = cy;
    for (int k = 0; k < 8; ++k) {
      if (k == excluded) continue;
      int nx = cx + kDx[k], ny = cy + kDy[k];
      if (nx < 0) {
        nx += w;
        --ny;
      } else if (nx >= w) {
        nx -= w;
        ++ny;
      }
      if (ny < 0 || ny >= h) continue;  // an index outside the picture
      const int d = std::abs(blue(nx, ny) - current);
      if (d < best) {
        best = d;
        chosen = k;
        to_x = nx;
        to_y = ny;
      }
    }
    // Where no neighbour is found the walk stays where it is.
    if (chosen >= 0) {
      cx = to_x;
      cy = to_y;
      current = blue(cx, cy);
    }
    excluded = chosen >= 0 ? 7 - chosen : -1;
    path[2 * step] = cx;
    path[2 * step + 1] = cy;
  }
  return true;
}

std::vector<ChainPoint> follow_chain(PackedDib& img, long long start) {
  const long long w = img.width(), n = w * img.height();
  if (start < 0 || start >= n) return {};
  ChainPoint first{static_cast<int>(start % w), static_cast<int>(start / w)};
  for (;; first.x = 0) {
    const std::uint8_t* row = img.row(first.y);
    const std::uint8_t* end = row + 3 * w;
    const std::uint8_t* hit = scan::find_blue(row + 3 * first.x, end, kChainValue);
    if (hit != end) {
      first.x = static_cast<int>((hit - row) / 3);
      break;
    }
    if (++first.y == img.height()) return {};
  }
  std::vector<ChainPoint> chain{first};
  for (auto at = next_in_chain(img, first); at && !(*at == first); at = next_in_chain(img, *at)) {
    make_red(img.at(at->x, at->y));
    chain.push_back(*at);
  }
  return chain;
}

std::string chain_text(const std::vector<ChainPoint>& chain) {
  textfile::Writer out;
  for (std::size_t k = 0; k < chain.size(); ++k) {
    const std::string index = numtext::format_int(static_cast<long long>(k));
    out.line("x(" + index + ")=" + numtext::format_int(chain[k].x));
    out.line("y(" + index + ")=" + numtext::format_int(chain[k].y));
  }
  return out.str();
}

void paint_red(PackedDib& img, long long x, long long y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
  make_red(img.at(static_cast<int>(x), static_cast<int>(y)));
}

}  // namespace filters
