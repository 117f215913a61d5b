/*
 * Builds the benchmarks' shared pictures, each once on its first call as a function-local static
 * returned by reference, so callers copy them and never rebuild them. photo() plants a few fixed
 * colours on wrapping diagonals over a random picture, and plain_photo() starts from a cleaned
 * one. black_lenses, white_lenses and chain_photo draw lens_outlines over a cleaned picture in
 * their marker colours. lens_mask() runs cherche_masque_h on a copy of white_lenses, and
 * outline_points() keeps the outline points themselves.
 */
#include "benchmarks/filter_pictures.h"

#include <cmath>

#include "imagefilters/parity_mask.h"
#include "imagefilters/point_ops.h"
#include "tests/support/test_images.h"

namespace filterbench {
namespace {

using dib::PackedDib;

// The two lens outlines of a face photo, as the callers draw them.
template <class Plot>
void lens_outlines(Plot plot) {
  // 8000 steps of pi/4000 make one full turn of two ellipses, 110 across and 80 down, around (150,
  // 260) and (442, 260). Rounding puts neighbouring steps on the same pixel, so plot sees repeats.
  for (int k = 0; k < 8000; ++k) {
    const double a = k * 3.14159265358979 / 4000.0;
    const int dx = static_cast<int>(std::lround(110 * std::cos(a)));
    const int dy = static_cast<int>(std::lround(80 * std::sin(a)));
    plot(150 + dx, 260 + dy);
    plot(442 + dx, 260 + dy);
  }
}

PackedDib photo_with(testimg::Rgb marker) {
  PackedDib img = testimg::random(kW, kH, 7);
  filters::clean_image(img);
  lens_outlines([&](int x, int y) { img.set(x, y, testimg::bgr(marker)); });
  return img;
}

}  // namespace

const int kSmooth[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
const int kGradient[9] = {-1, -2, 0, 0, 0, 1, -1, 2, 2};

const PackedDib& photo() {
  static const PackedDib p = [] {
    auto img = testimg::random(kW, kH, 7);
    for (int x = 0; x < kW; x += 7) img.set(x, x % kH, {0, 0, 0});
    // Each loop has its own column stride and wraps rows at 496; here column 168 gets row 504 %
    // 496 = 8.
    for (int x = 3; x < kW; x += 5) img.set(x, (3 * x) % kH, {5, 5, 5});
    for (int x = 1; x < kW; x += 3) img.set(x, (7 * x) % kH, {3, 2, 1});
    for (int x = 2; x < kW; x += 9) img.set(x, (5 * x) % kH, {255, 255, 255});
    return img;
  }();
  return p;
}

const PackedDib& second_photo() {
  static const PackedDib p = testimg::random(kW, kH, 9);
  return p;
}

const PackedDib& plain_photo() {
  static const PackedDib p = [] {
    PackedDib img = testimg::random(kW, kH, 7);
    filters::clean_image(img);
    // These white pixels are drawn after clean_image, so they stay in the result.
    for (int y = 180; y < 340; ++y) img.set(300, y, {255, 255, 255});
    return img;
  }();
  return p;
}

const PackedDib& black_lenses() {
  static const PackedDib p = photo_with(0x000000);
  return p;
}

const PackedDib& white_lenses() {
  static const PackedDib p = photo_with(0xFFFFFF);
  return p;
}

const PackedDib& lens_mask() {
  static const PackedDib p = [] {
    PackedDib m = white_lenses();
    filters::cherche_masque_h(m);
    return m;
  }();
  return p;
}

const PackedDib& chain_photo() {
  static const PackedDib p = [] {
    PackedDib img = plain_photo();
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Lowering every blue value of 128 to 127 first leaves the outlines drawn next as the only
        // blue-128 pixels.
        if (img.at(x, y)[0] == 128) img.at(x, y)[0] = 127;
      }
    }
    lens_outlines([&](int x, int y) { img.set(x, y, {128, 0, 0}); });
    return img;
  }();
  return p;
}

const std::vector<Point>& outline_points() {
  static const std::vector<Point> v = [] {
    std::vector<Point> points;
    lens_outlines([&](int x, int y) { points.push_back({x, y}); });
    return points;
  }();
  return v;
}

}  // namespace filterbench
