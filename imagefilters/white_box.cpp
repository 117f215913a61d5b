#include "imagefilters/white_box.h"

#include <algorithm>

#include "imagefilters/pixel_scan.h"

namespace filters {

int first_white_column(const dib::PackedDib& img, int y, int first, int end) {
  if (first >= end) return end;
  const std::uint8_t* begin = img.at(first, y);
  return first + static_cast<int>((scan::find_pixel(begin, img.at(end, y), 255) - begin) / 3);
}

WhiteBox white_box(const dib::PackedDib& img, int first, int end) {
  WhiteBox box;
  first = std::clamp(first, 0, img.width());
  end = std::clamp(end, 0, img.width());
  if (first >= end) return box;
  // The starting values stand only for "nothing found": the first white
  // row replaces them, so columns and rows past 1000 count as they are.
  bool found = false;
  for (int y = 0; y < img.height(); ++y) {
    const std::uint8_t* begin = img.at(first, y);
    const std::uint8_t* stop = img.at(end, y);
    const std::uint8_t* left = scan::find_pixel(begin, stop, 255);
    if (left == stop) continue;
    const std::uint8_t* right = scan::find_last_pixel(left, stop, 255);
    const int xmin = first + static_cast<int>((left - begin) / 3);
    const int xmax = first + static_cast<int>((right - begin) / 3);
    if (!found) box = {xmin, y, xmax, y};
    found = true;
    box.xmin = std::min(box.xmin, xmin);
    box.xmax = std::max(box.xmax, xmax);
    box.ymax = y;  // rows go upward
  }
  return box;
}

}  // namespace filters
