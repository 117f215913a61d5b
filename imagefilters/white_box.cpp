#include "imagefilters/white_box.h"

#include <algorithm>
#include <cstring>

namespace filters {
namespace {

bool is_white(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// The first white pixel of bytes [begin, end) that starts on a pixel
// boundary, or end. Photos hold few 255 bytes, so memchr skips most of
// the row at once.
const std::uint8_t* first_white(const std::uint8_t* begin, const std::uint8_t* end) {
  const std::uint8_t* p = begin;
  while (p < end) {
    const void* hit = std::memchr(p, 255, static_cast<std::size_t>(end - p));
    if (!hit) return end;
    const std::uint8_t* pixel = begin + (static_cast<const std::uint8_t*>(hit) - begin) / 3 * 3;
    if (is_white(pixel)) return pixel;
    p = pixel + 3;
  }
  return end;
}

// The last white pixel of [begin, end), or null; the row holds one.
const std::uint8_t* last_white(const std::uint8_t* begin, const std::uint8_t* end) {
  for (const std::uint8_t* p = end - 3; p >= begin; p -= 3) {
    if (is_white(p)) return p;
  }
  return nullptr;
}

}  // namespace

int first_white_column(const dib::PackedDib& img, int y, int first, int end) {
  if (first >= end) return end;
  const std::uint8_t* begin = img.at(first, y);
  return first + static_cast<int>((first_white(begin, img.at(end, y)) - begin) / 3);
}

WhiteBox white_box(const dib::PackedDib& img, int first, int end) {
  WhiteBox box;
  first = std::clamp(first, 0, img.width());
  end = std::clamp(end, 0, img.width());
  if (first >= end) return box;
  for (int y = 0; y < img.height(); ++y) {
    const std::uint8_t* begin = img.at(first, y);
    const std::uint8_t* stop = img.at(end, y);
    const std::uint8_t* left = first_white(begin, stop);
    if (left == stop) continue;
    const std::uint8_t* right = last_white(left, stop);
    box.xmin = std::min(box.xmin, first + static_cast<int>((left - begin) / 3));
    box.xmax = std::max(box.xmax, first + static_cast<int>((right - begin) / 3));
    box.ymin = std::min(box.ymin, y);
    box.ymax = std::max(box.ymax, y);
  }
  return box;
}

}  // namespace filters
