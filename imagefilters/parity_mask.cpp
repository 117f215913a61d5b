#include "imagefilters/parity_mask.h"

#include <algorithm>
#include <cstring>

#include "imagefilters/pixel_scan.h"
#include "imagefilters/white_box.h"

namespace filters {
namespace {

using dib::PackedDib;

// Columns begin to end - 1.
struct Span {
  int begin, end;
};

// Runs are told apart by the blue byte alone, so a blue pixel that a copy
// brought into a span counts as white. These give the first column from x
// on whose blue byte is (or is not) 255, or end.
int next_whitish(const std::uint8_t* row, int x, int end) {
  return static_cast<int>((scan::find_blue(row + 3 * x, row + 3 * end, 255) - row) / 3);
}
int past_whitish(const std::uint8_t* row, int x, int end) {
  return static_cast<int>((scan::find_blue_not(row + 3 * x, row + 3 * end, 255) - row) / 3);
}

int white_runs(const std::uint8_t* row, Span span) {
  int runs = 0;
  for (int x = next_whitish(row, span.begin, span.end); x < span.end; x = next_whitish(row, x, span.end)) {
    ++runs;
    x = past_whitish(row, x, span.end);
  }
  return runs;
}

// The black runs after the first, third, fifth... white run turn blue.
void paint_odd_runs(std::uint8_t* row, Span span) {
  bool odd = false;
  for (int x = next_whitish(row, span.begin, span.end); x < span.end;) {
    x = past_whitish(row, x, span.end);
    odd = !odd;
    const int black_end = next_whitish(row, x, span.end);
    if (odd) {
      for (; x < black_end; ++x) {
        std::uint8_t* p = row + 3 * x;
        p[0] = 255;
        p[1] = 0;
        p[2] = 0;
      }
    }
    x = black_end;
  }
}

// Rows from the bottom up, so that a copied row below is already filled.
// The rows between which copies are made are those strictly between the
// span's lowest and highest white rows (1000 and 0 when it holds none).
void fill_span(PackedDib& img, Span span) {
  if (span.begin >= span.end) return;
  const WhiteBox box = white_box(img, span.begin, span.end);
  const std::size_t bytes = 3 * static_cast<std::size_t>(span.end - span.begin);
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* row = img.row(y);
    if (white_runs(row, span) >= 2) {
      paint_odd_runs(row, span);
    } else if (box.ymin < y && y < box.ymax) {
      std::memcpy(img.at(span.begin, y), img.at(span.begin, y - 1), bytes);
    }
  }
}

void fill_halves(PackedDib& img, int split) {
  keep_white(img);
  fill_span(img, {0, split});
  fill_span(img, {split + 1, img.width()});
}

}  // namespace

void keep_white(PackedDib& img) {
  for (int y = 0; y < img.height(); ++y) {
    std::uint8_t* p = img.row(y);
    std::uint8_t* end = img.at(img.width(), y);
    while (p < end) {
      const std::uint8_t* white = scan::find_pixel(p, end, 255);
      std::memset(p, 0, static_cast<std::size_t>(white - p));
      if (white == end) break;  // no step past the row's end (the last row's is the block's)
      p += (white - p) + 3;
    }
  }
}

void cherche_masque_h(PackedDib& img) { fill_halves(img, img.width() / 2); }

void cherche_masque_h2(PackedDib& img, int split) { fill_halves(img, std::clamp(split, 0, img.width())); }

}  // namespace filters
