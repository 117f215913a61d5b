/*
 * Traces one lens of a pair into 1024 radii and converts them to hundredths of a millimetre.
 * traced_angles and lens_scans feed the shared measure, dot_traced marks the result, and
 * lissage_rayon and to_hundredths smooth and scale a caller's array of 1024 doubles in place.
 * Smoothing works on 16-bit integer parts, so every value it leaves is a whole number in
 * -32768..32767.
 */
#include "lenscontour/contour_trace.h"

#include <cstdint>

#include "lenscontour/radius_text.h"

namespace contour {
namespace {

// The integer part of a radius as a 16-bit value. Integer conversion of
// what has no 32-bit value (NaN, beyond +-2^31) yields 0x80000000, whose
// low half is 0.
std::int16_t narrow16(double r) {
  if (!(r > -2147483649.0 && r < 2147483648.0)) return 0;
  // Keeps the low 16 bits of the truncated value as signed: 70000 becomes 4464.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<long long>(r) & 0xFFFF));
}

}  // namespace

// Each quadrant restarts at its exact first angle, so the rounding of the repeated additions does
// not carry from one quadrant into the next.
QuadrantAngles traced_angles() {
  const double firsts[4] = {0.0, 90.0, 180.0, 270.0};
  const double stops[4] = {89.7, 179.8, 270.0, 359.5};
  QuadrantAngles angles;
  for (int q = 0; q < 4; ++q) {
    for (double a = firsts[q]; a < stops[q]; a += kTraceStep) angles[q].push_back(a);
  }
  return angles;
}

// With x_limit 300, the left lens gives quadrant 2 columns cx-1 down to 301 and quadrant 3 columns
// 300 up to cx-2; the right lens starts quadrant 1 at 300 and ends quadrant 4 at 299.
QuadrantScans lens_scans(Lens lens, int width, int height, int cx, int cy, int x_limit) {
  const long long w = width, h = height, x = cx, y = cy, limit = x_limit;
  const Span up{y + 1, h - 1, +1};  // above the centre, upward
  const Span down{y - 1, 1, -1};    // below the centre, downward
  const Span fourth{y + 1, 1, -1};  // the fourth quadrant starts a row above the centre
  if (lens == Lens::left) {
    return {{{{w - 1, x + 1, -1}, up},
             {{x - 1, limit + 1, -1}, up},
             {{limit, x - 2, +1}, down},
             {{x + 1, w - 1, +1}, fourth}}};
  }
  return {{{{limit, x + 1, -1}, up}, {{x - 1, 1, -1}, up}, {{0, x - 2, +1}, down}, {{x + 1, limit - 1, +1}, fourth}}};
}

std::vector<double> trace_lens(const dib::PackedDib& picture, Lens lens, int cx, int cy, int x_limit) {
  return measure(picture, cx, cy, lens_scans(lens, picture.width(), picture.height(), cx, cy, x_limit),
                 traced_angles());
}

void dot_traced(dib::PackedDib& picture, int cx, int cy, const std::vector<double>& radii) {
  draw_dots(picture, cx, cy, radii, kTraceStep, 1.0, {0, 0, 255});
}

// All reads come from the copy v, so each output uses unsmoothed neighbours, and the index wraps,
// so radius 0 also averages radii 1014 to 1023. The plus and minus one neighbours get their weight
// 10 through s2. With every radius 50, s1 is 5050 and s2 is 1000, giving 41 + 8 + (89 + 32) / 121
// = 50.
int lissage_rayon(double* radii) {
  constexpr int n = radius::kCount;
  std::int16_t v[n];
  for (int i = 0; i < n; ++i) v[i] = narrow16(radii[i]);
  std::int16_t out[n];
  for (int i = 0; i < n; ++i) {
    int s1 = 0;
    for (int k = -10; k <= 10; ++k) {
      if (k == 1 || k == -1) continue;
      s1 += (11 - (k < 0 ? -k : k)) * v[(i + k + n) % n];
    }
    const int s2 = 10 * (v[(i + n - 1) % n] + v[(i + 1) % n]);
    const int smoothed = s1 / 121 + s2 / 121 + (s1 % 121 + s2 % 121) / 121;
    out[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(smoothed & 0xFFFF));
  }
  for (int i = 0; i < n; ++i) radii[i] = out[i];
  return n;
}

// The scale is rounded to a float first: 0.1 mm per pixel gives 10, so a 50-pixel radius becomes
// 500. Each later smoothing pass again keeps only 16 bits.
void to_hundredths(double* radii, float mm_per_pixel) {
  lissage_rayon(radii);
  const float scale = mm_per_pixel * 100.0f;
  for (int i = 0; i < radius::kCount; ++i) radii[i] = static_cast<double>(scale) * radii[i];
  radii[radius::kCount - 1] = radii[0];
  lissage_rayon(radii);
  lissage_rayon(radii);
}

}  // namespace contour
