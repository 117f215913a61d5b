#include "tests/imagefilters/literal_fills.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace literal {
namespace {

using dib::PackedDib;

// The per-pixel state s: 255 for a pixel of the given marker colour, 0 for
// any other (FillPoly3's convention); the black fills test s = 0 instead.
struct State {
  const PackedDib& img;
  long long w, n;
  bool white_marker;
  explicit State(const PackedDib& picture, bool white)
      : img(picture), w(picture.width()), n(static_cast<long long>(picture.pixel_count())), white_marker(white) {}
  // Whether pixel i is contour; never outside the picture.
  bool contour(long long i) const {
    if (i < 0 || i >= n) return false;
    const std::uint8_t* p = img.at_index(static_cast<std::size_t>(i));
    return white_marker ? (p[0] == 255 && p[1] == 255 && p[2] == 255) : (p[0] == 0 && p[1] == 0 && p[2] == 0);
  }
};

void write_result(PackedDib& img, const std::vector<std::uint8_t>& r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::uint8_t* p = img.at_index(i);
    p[0] = p[1] = p[2] = r[i] != 0 ? 255 : 0;
  }
}

// Rows first_row to last_row, columns x0 to x1 - 1 (x clamped to the
// picture as callers are); walks bounded by columns x0 and x1 and rows
// low_bound and high_bound.
void walk_fill(PackedDib& img, bool white_marker, long long x0, long long x1, long long first_row, long long last_row,
               long long low_bound, long long high_bound) {
  const State s(img, white_marker);
  const long long w = s.w, h = img.height();
  x0 = std::clamp(x0, 0LL, w);
  x1 = std::clamp(x1, 0LL, w);
  // Black fills: r starts 255 and enclosed pixels get 0. White fill: r
  // starts 0 and enclosed pixels get 255.
  const std::uint8_t background = white_marker ? 0 : 255;
  const std::uint8_t enclosed = white_marker ? 255 : 0;
  std::vector<std::uint8_t> r(static_cast<std::size_t>(s.n), background);
  for (long long y = first_row; y <= last_row; ++y) {
    if (y < 0 || y >= h) continue;  // no pixel there
    for (long long x = x0; x < x1; ++x) {
      const long long p = y * w + x;
      if (s.contour(p)) {
        r[static_cast<std::size_t>(p)] = enclosed;
        continue;
      }
      long long k = x;
      while (k < x1 && !s.contour(y * w + k)) ++k;
      const bool right = s.contour(y * w + k);
      k = x;
      while (k > x0 && !s.contour(y * w + k)) --k;
      const bool left = s.contour(y * w + k);
      long long j = y;
      while (j < high_bound && !s.contour(j * w + x)) ++j;
      const bool up = s.contour(j * w + x);
      j = y;
      while (j > low_bound && !s.contour(j * w + x)) --j;
      const bool down = s.contour(j * w + x);
      if (right && left && up && down) r[static_cast<std::size_t>(p)] = enclosed;
    }
  }
  write_result(img, r);
}

bool whitish(const PackedDib& img, int x, int y) { return img.at(x, y)[0] == 255; }

void threshold(PackedDib& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      std::uint8_t* p = img.at(x, y);
      const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
      p[0] = p[1] = p[2] = white ? 255 : 0;
    }
}

// rowLow and rowHigh over columns [c0, c1): the lowest and highest rows
// holding a white pixel, or 1000 and 0 when there is none.
void row_range(const PackedDib& img, int c0, int c1, int& low, int& high) {
  bool found = false;
  low = 1000;
  high = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = c0; x < c1; ++x) {
      const std::uint8_t* p = img.at(x, y);
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
        if (!found || y < low) low = y;
        if (!found || y > high) high = y;
        found = true;
      }
    }
}

// One pass over the span [c0, c1) of every row; rows holding at most one
// white run copy the span from the row below when strictly between low and
// high.
void parity_pass(PackedDib& img, int c0, int c1, int low, int high) {
  for (int y = 0; y < img.height(); ++y) {
    // a. Runs: black, white, black, ... from c0.
    int white_runs = 0;
    int x = c0;
    bool in_white = false;
    while (x < c1) {
      const bool white = whitish(img, x, y);
      if (white && !in_white) ++white_runs;
      in_white = white;
      ++x;
    }
    if (white_runs >= 2) {
      // b. Paint the black runs after odd white runs.
      int passed = 0;
      x = c0;
      while (x < c1 && !whitish(img, x, y)) ++x;  // the first black run
      while (x < c1) {
        while (x < c1 && whitish(img, x, y)) ++x;
        ++passed;
        while (x < c1 && !whitish(img, x, y)) {
          if (passed % 2 == 1) {
            std::uint8_t* p = img.at(x, y);
            p[0] = 255;
            p[1] = 0;
            p[2] = 0;
          }
          ++x;
        }
      }
    } else if (low < y && y < high) {
      // c. The span takes the row below.
      for (x = c0; x < c1; ++x) img.set(x, y, img.get(x, y - 1));
    }
  }
}

void halves(PackedDib& img, int split) {
  const int w = img.width();
  threshold(img);
  int low, high;
  row_range(img, 0, split, low, high);
  parity_pass(img, 0, split, low, high);
  row_range(img, split + 1, w, low, high);
  parity_pass(img, split + 1, w, low, high);
}

}  // namespace

void fill_poly(PackedDib& img) {
  const State s(img, false);
  const long long w = s.w;
  std::vector<std::uint8_t> r(static_cast<std::size_t>(s.n), 0);
  for (long long y = 0; y < img.height(); ++y) {
    const long long row = y * w, end = row + w;
    long long i = row;
    bool outside = true;
    while (i < end) {
      if (outside) {
        while (i < end && !s.contour(i)) r[static_cast<std::size_t>(i++)] = 255;
        while (i < end && s.contour(i)) r[static_cast<std::size_t>(i++)] = 0;
        outside = false;
      } else {
        bool black_left = false;
        for (long long k = i; k < end; ++k) black_left = black_left || s.contour(k);
        if (black_left) {
          while (i < end && !s.contour(i)) r[static_cast<std::size_t>(i++)] = 0;
          while (i < end && s.contour(i)) r[static_cast<std::size_t>(i++)] = 0;
        } else {
          ++i;  // passed over, keeps 0
        }
        outside = true;
      }
    }
  }
  write_result(img, r);
}

void fill_poly2b(PackedDib& img, int x0, int x1, int y0, int y1) {
  walk_fill(img, false, x0, x1, y0, y1 - 1LL, y0, y1);
}

void fill_poly2(PackedDib& img, int x0, int x1, int y0, int y1) {
  walk_fill(img, false, x0, x1, y0 - 5LL, y1 + 4LL, y0 - 5LL, y1 + 5LL);
}

void fill_poly3(PackedDib& img, int x0, int x1, int y0, int y1) {
  walk_fill(img, true, x0, x1, y0 - 5LL, y1 + 4LL, y0 - 5LL, y1 + 5LL);
}

void cherche_masque_h(PackedDib& img) { halves(img, img.width() / 2); }

void cherche_masque_h2(PackedDib& img, int split) { halves(img, std::clamp(split, 0, img.width())); }

void detect_poly(PackedDib& img, int x0, int x1, int y0, int y1) {
  const int w = img.width(), h = img.height();
  const auto above_120 = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && img.at(x, y)[0] > 120; };
  for (int x = std::max(x0, 0); x <= std::min(x1, w - 1); ++x)
    for (int y = std::max(y0, 0); y <= std::min(y1, h - 1); ++y) {
      std::uint8_t* p = img.at(x, y);
      if (p[0] == 255 && !(above_120(x - 1, y) && above_120(x + 1, y) && above_120(x, y - 1) && above_120(x, y + 1))) {
        p[0] = p[1] = p[2] = 128;
      }
    }
}

}  // namespace literal
