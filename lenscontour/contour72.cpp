/*
 * Builds the 72-radius detection on the shared radius search. detection_angles gives eighteen
 * angles per quadrant, detection_scans bounds each quadrant's pixels by the kind of lens, and
 * detect runs measure over both. detect_into_file then scales the radii by detection_factor, dots
 * the picture at that scale and writes the comma-joined text, so the dots and the file show the
 * same scaled radii.
 */
#include "lenscontour/contour72.h"

#include "common/number_text.h"
#include "lenscontour/text_files.h"

namespace contour {

QuadrantAngles detection_angles() {
  QuadrantAngles angles;
  for (int q = 0; q < 4; ++q) {
    const double first = 90.0 * q;
    // Quadrant q gets 90q, 90q+5 up to 90q+85: eighteen angles, 72 in all; the multiples of 5 add
    // exactly, so 85 is reached and included.
    for (double a = first; a <= first + 85.0; a += 5.0) angles[q].push_back(a);
  }
  return angles;
}

// For drilled_left with width 640, half is 320: quadrant 1 walks columns 320 back to cx+1 and
// quadrant 4 walks cx+1 to 319, keeping the scan in the left half; drilled_right instead moves the
// left bounds to 321 and 320.
QuadrantScans detection_scans(Detection kind, int width, int height, int cx, int cy) {
  const long long w = width, h = height, x = cx, y = cy, half = width / 2;
  const Span up{y + 1, h - 1, +1};
  const Span down{y - 1, 1, -1};
  const Span fourth{y + 1, 1, -1};  // starts a row above the centre
  // Column bounds of each quadrant: the right edge and the left edge of the
  // measured area.
  long long right = w - 1, left_upper = 1, left_lower = 0, right_lower = w - 1;
  if (kind == Detection::drilled_left) {
    right = half;
    right_lower = half - 1;
  } else if (kind == Detection::drilled_right) {
    left_upper = half + 1;
    left_lower = half;
  }
  return {{{{right, x + 1, -1}, up},
           {{x - 1, left_upper, -1}, up},
           {{left_lower, x - 2, +1}, down},
           {{x + 1, right_lower, +1}, fourth}}};
}

std::vector<double> detect(const dib::PackedDib& picture, Detection kind, int cx, int cy) {
  return measure(picture, cx, cy, detection_scans(kind, picture.width(), picture.height(), cx, cy), detection_angles());
}

// Only the whole lens is scaled by 0.46; a 50-pixel radius is written and dotted at 23.
double detection_factor(Detection kind) { return kind == Detection::lens ? kLensScale : 1.0; }

std::string radius72_text(const std::vector<double>& radii, double factor) {
  std::string text;
  for (std::size_t j = 0; j < radii.size(); ++j) {
    if (j > 0) text += ',';
    text += numtext::format_f(factor * radii[j]);
  }
  return text;
}

// Measuring comes before dotting, because a dot overwrites a white pixel with a colour the search
// does not count; if the write fails the picture is already dotted.
bool detect_into_file(dib::PackedDib& picture, Detection kind, const std::string& path, int cx, int cy) {
  const std::vector<double> radii = detect(picture, kind, cx, cy);
  const double factor = detection_factor(kind);
  const dib::Bgr colour = kind == Detection::lens ? dib::Bgr{0, 0, 255} : dib::Bgr{0, 128, 255};
  draw_dots(picture, cx, cy, radii, 5.0, factor, colour);
  return textfiles::write_text(path, radius72_text(radii, factor));
}

}  // namespace contour
