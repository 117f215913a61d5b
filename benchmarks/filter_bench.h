// Shared by the benchmarks of the filter library: the photo's size, OpenCV
// views of our pictures, and a working copy restored before each iteration.
#pragma once

#include <cstring>
#include <opencv2/core.hpp>

#include "common/packed_dib.h"

namespace filterbench {

// The picture's rows as an OpenCV matrix (no copy).
inline cv::Mat view(const dib::PackedDib& img) {
  return cv::Mat(img.height(), img.width(), CV_8UC3, const_cast<std::uint8_t*>(img.pixels()), img.stride());
}

// A working picture and the source it is restored from, in place: no
// allocation between iterations.
struct Picture {
  explicit Picture(const dib::PackedDib& from) : source(from), img(from) {}
  void restore() { std::memcpy(img.pixels(), source.pixels(), source.pixel_bytes()); }
  const dib::PackedDib& source;
  dib::PackedDib img;
};

void register_point_ops();
void register_regions();

}  // namespace filterbench
