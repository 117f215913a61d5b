/*
 * Builds dib::PackedDib pictures for tests from 0xRRGGBB values, converting each with bgr, and
 * reads them back with pixels. Every builder starts from filled, so each one throws on any size
 * that create refuses. In set and get, row 0 is the bottom row, which is why from_rows flips its
 * top-down rows and why pixels lists the bottom row first.
 */
#include "tests/support/test_images.h"

#include <cstdio>
#include <stdexcept>

namespace testimg {

dib::PackedDib filled(int width, int height, Rgb colour) {
  auto img = dib::PackedDib::create(width, height);
  // create gives an empty result for a size it refuses; this turns that into an exception.
  if (!img) throw std::invalid_argument("picture size");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img->set(x, y, bgr(colour));
  return std::move(*img);
}

dib::PackedDib from_rows(std::initializer_list<std::initializer_list<Rgb>> rows_top_down) {
  const int height = static_cast<int>(rows_top_down.size());
  // The width comes from the first row, and every other row must match it.
  const int width = height ? static_cast<int>(rows_top_down.begin()->size()) : 0;
  dib::PackedDib img = filled(width, height, 0);
  int top = 0;
  for (const auto& row : rows_top_down) {
    if (static_cast<int>(row.size()) != width) throw std::invalid_argument("ragged rows");
    int x = 0;
    // With 3 rows, the first row listed lands at y = 2.
    for (Rgb c : row) img.set(x++, height - 1 - top, bgr(c));
    ++top;
  }
  return img;
}

dib::PackedDib from_pixels(int width, int height, const std::vector<Rgb>& values) {
  dib::PackedDib img = filled(width, height, 0);
  // The loop stops at the shorter of values and the pixel count: extra values are ignored and
  // missing ones stay 0.
  for (std::size_t i = 0; i < values.size() && i < img.pixel_count(); ++i) {
    // In a picture 3 wide, value 7 goes to x = 1, y = 2.
    img.set(static_cast<int>(i % width), static_cast<int>(i / width), bgr(values[i]));
  }
  return img;
}

dib::PackedDib random(int width, int height, std::uint32_t seed) {
  dib::PackedDib img = filled(width, height, 0);
  // Multiplying and then adding 1 keeps the start state from being 0 when the seed is 0.
  std::uint32_t s = seed * 2654435761u + 1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each pixel advances the 32-bit state by a multiply and an add that wrap around. The top 24
      // bits become the pixel's 0xRRGGBB.
      s = s * 1664525u + 1013904223u;
      img.set(x, y, bgr(s >> 8));
    }
  return img;
}

std::vector<Rgb> pixels(const dib::PackedDib& img) {
  std::vector<Rgb> out;
  out.reserve(img.pixel_count());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) out.push_back(rgb(img.get(x, y)));
  return out;
}

std::string describe(Rgb c) {
  char buf[32];
  // Prints red, green and blue in decimal.
  std::snprintf(buf, sizeof buf, "(%u,%u,%u)", (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
  return buf;
}

}  // namespace testimg
