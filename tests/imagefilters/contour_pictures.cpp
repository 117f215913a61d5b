/*
 * Builds random test pictures for the fills. Every pixel first gets a random colour that is
 * neither pure black nor pure white. Then zero to six shapes are drawn over it, each chosen from
 * the same generator: rectangle outlines, ellipse outlines, lines and stray pixels. Shape corners
 * may lie up to two pixels beyond the picture, and plot drops every point outside it, so shapes
 * can be cut off at the edges. The same generator state always gives the same picture.
 */
#include "tests/imagefilters/contour_pictures.h"

#include <algorithm>
#include <cmath>

namespace testimg {
namespace {

// Both ends are included, so pick(rng, 0, 3) gives one of four values.
int pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

void plot(dib::PackedDib& img, int x, int y, Rgb c) {
  if (img.contains(x, y)) img.set(x, y, bgr(c));
}

}  // namespace

dib::PackedDib random_contours(std::mt19937& rng, int width, int height, Rgb marker) {
  dib::PackedDib img = filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Any colour but the two markers.
      Rgb c = static_cast<Rgb>(rng()) & 0xFFFFFF;
      // A grey that is neither marker replaces the two excluded colours, so the background never
      // contains a marker.
      if (c == 0x000000 || c == 0xFFFFFF) c = 0x808080;
      img.set(x, y, bgr(c));
    }
  const int shapes = pick(rng, 0, 6);
  for (int s = 0; s < shapes; ++s) {
    const int kind = pick(rng, 0, 3);
    // x1 is never below x0 and y1 never below y0, but either corner may lie outside the picture.
    const int x0 = pick(rng, -2, width), y0 = pick(rng, -2, height);
    const int x1 = pick(rng, x0, width + 2), y1 = pick(rng, y0, height + 2);
    // One shape in four gets a gap number from 0 to 40; the others get -1 and stay closed.
    const int gap = pick(rng, 0, 3) == 0 ? pick(rng, 0, 40) : -1;  // an open outline now and then
    if (kind == 0) {  // rectangle outline, with a gap in its bottom or left side
      draw_outline(img, x0, y0, x1, y1, marker);
      if (gap >= 0) {
        // along counts first along the bottom side (x1 - x0 + 1 pixels) and then up the left side.
        // For example, with x0 = 0, x1 = 4, y0 = 0 and y1 = 3 the length is 9, and gap 6 gives
        // along 6, which plots at (0, 1).
        const int along = gap % std::max(1, x1 - x0 + y1 - y0 + 2);
        if (along <= x1 - x0)
          plot(img, x0 + along, y0, 0x808080);
        else
          plot(img, x0, y0 + along - (x1 - x0) - 1, 0x808080);
      }
    } else if (kind == 1) {  // ellipse outline, sampled densely
      const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, rx = (x1 - x0) / 2.0, ry = (y1 - y0) / 2.0;
      for (int k = 0; k < 720; ++k) {
        // Each gap number skips 18 consecutive samples out of 720. Gap 40 matches no k, because
        // 719 / 18 is 39, so that ellipse stays closed.
        if (gap >= 0 && k / 18 == gap) continue;
        const double a = k * 3.14159265358979 / 360.0;
        plot(img, static_cast<int>(std::lround(cx + rx * std::cos(a))),
             static_cast<int>(std::lround(cy + ry * std::sin(a))), marker);
      }
    } else if (kind == 2) {  // line
      const int steps = std::max(x1 - x0, y1 - y0) + 1;
      // The line runs from (x0, y1) at k = 0 to (x1, y0) at k = steps, using integer division.
      // Because there are one more step than the larger extent, neighbouring samples touch or
      // repeat.
      for (int k = 0; k <= steps; ++k) plot(img, x0 + (x1 - x0) * k / steps, y1 - (y1 - y0) * k / steps, marker);
    } else {  // stray pixels, of both markers
      // One to eight pixels, always inside the picture. Three in four use the marker; the rest use
      // its complement, which is the other marker colour when the marker is black or white.
      for (int k = pick(rng, 1, 8); k > 0; --k)
        plot(img, pick(rng, 0, width - 1), pick(rng, 0, height - 1), pick(rng, 0, 3) ? marker : (marker ^ 0xFFFFFF));
    }
  }
  return img;
}

// Corner pixels are drawn twice, and points outside the picture are clipped by plot.
void draw_outline(dib::PackedDib& img, int x0, int y0, int x1, int y1, Rgb colour) {
  for (int x = x0; x <= x1; ++x) {
    plot(img, x, y0, colour);
    plot(img, x, y1, colour);
  }
  for (int y = y0; y <= y1; ++y) {
    plot(img, x0, y, colour);
    plot(img, x1, y, colour);
  }
}

}  // namespace testimg
