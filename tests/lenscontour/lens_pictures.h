// Pictures of lens outlines for the tests: pure white on black, rows
// counted from the bottom as the library counts them.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "common/packed_dib.h"

namespace lenspic {

inline constexpr dib::Bgr kWhite{255, 255, 255};

inline dib::PackedDib black(int w, int h) { return *dib::PackedDib::create(w, h); }

// Adds a ring of white pixels lying within half a pixel of radius r.
inline void draw_circle(dib::PackedDib& img, int cx, int cy, double r) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (std::fabs(std::hypot(x - cx, y - cy) - r) < 0.5) img.set(x, y, kWhite);
    }
  }
}

inline dib::PackedDib circle(int w, int h, int cx, int cy, double r) {
  dib::PackedDib img = black(w, h);
  draw_circle(img, cx, cy, r);
  return img;
}

// Each pixel white with the given probability; others dark grey or nearly
// white (which does not count as white).
inline dib::PackedDib sprinkled(int w, int h, double white, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  dib::PackedDib img = black(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.set(x, y, u(rng) < white ? kWhite : (u(rng) < 0.5 ? dib::Bgr{40, 40, 40} : dib::Bgr{255, 255, 254}));
    }
  }
  return img;
}

}  // namespace lenspic
