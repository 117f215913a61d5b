#include "imagefilters/lens_tint.h"

#include "imagefilters/white_box.h"

#include <algorithm>
#include <cmath>

namespace filters {
namespace {

using dib::PackedDib;

struct Weight {
  unsigned t = 0;
  unsigned divisor = 50;
  friend bool operator==(Weight a, Weight b) { return a.t == b.t && a.divisor == b.divisor; }
};

// The blended byte for every channel byte at one weight: (t*C + 50*P) div
// divisor, built by stepping the quotient instead of dividing 768 times.
class BlendTable {
 public:
  void build(Weight w, std::uint32_t colour) {
    const unsigned component[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
    for (int c = 0; c < 3; ++c) {
      const unsigned numerator = w.t * component[c];
      unsigned q = numerator / w.divisor;
      unsigned r = numerator % w.divisor;
      for (int p = 0; p < 256; ++p) {
        out_[c][p] = static_cast<std::uint8_t>(q);
        r += 50;
        while (r >= w.divisor) {
          r -= w.divisor;
          ++q;
        }
      }
    }
  }
  const std::uint8_t* channel(int c) const { return out_[c]; }

 private:
  std::uint8_t out_[3][256];
};

// The even tint: one weight for every row.
class EvenWeight {
 public:
  explicit EvenWeight(int density) {
    w_.t = static_cast<unsigned>(std::max(density, 0));
    w_.divisor = w_.t + 50;
  }
  Weight next() { return w_; }

 private:
  Weight w_;
};

// The fading tint. v starts at the density and loses step per row while it
// is above 1. step has 24 significant bits and the band at most 65535
// rows, so every v (and v + 50) needs at most 48 bits: double holds each
// value exactly, as wider arithmetic would.
class FadingWeight {
 public:
  FadingWeight(int density, int rows) {
    const int d = std::max(density, 0);
    v_ = d;
    step_ = static_cast<float>(d) / static_cast<float>(rows);
  }
  Weight next() {
    Weight w;
    w.t = static_cast<unsigned>(std::trunc(v_));
    w.divisor = static_cast<unsigned>(std::trunc(v_ + 50.0));
    if (v_ > 1.0) v_ -= static_cast<double>(step_);
    return w;
  }

 private:
  double v_ = 0.0;
  float step_ = 0.0f;
};

// Blends row y of the photo, every pixel or only those whose mask pixel
// (the mask's pixel with the same index) has the blue byte 255.
void blend_row(PackedDib& photo, int y, const PackedDib* mask, const BlendTable& table) {
  const std::uint8_t* blue = table.channel(0);
  const std::uint8_t* green = table.channel(1);
  const std::uint8_t* red = table.channel(2);
  const int w = photo.width();
  std::uint8_t* p = photo.row(y);
  if (!mask) {
    for (int x = 0; x < w; ++x, p += 3) {
      p[0] = blue[p[0]];
      p[1] = green[p[1]];
      p[2] = red[p[2]];
    }
    return;
  }
  const int mw = mask->width();
  const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
  int mx = static_cast<int>(first % static_cast<std::size_t>(mw));
  int my = static_cast<int>(first / static_cast<std::size_t>(mw));
  const std::uint8_t* m = mask->at(mx, my);
  for (int x = 0; x < w; ++x, p += 3) {
    if (m[0] == 255) {
      p[0] = blue[p[0]];
      p[1] = green[p[1]];
      p[2] = red[p[2]];
    }
    if (++mx == mw) {
      mx = 0;
      m = mask->row(++my);
    } else {
      m += 3;
    }
  }
}

template <class Weights>
void tint(PackedDib& photo, const PackedDib* mask, TintBand band, std::uint32_t colour, Weights& weights) {
  const int h = photo.height();
  BlendTable table;
  Weight built;
  bool have_table = false;
  // Rows from the top of the band down; rows above the picture still take
  // their step of the fade, rows below it end the band.
  for (int y = band.top; y > band.bottom && y >= 0; --y) {
    const Weight w = weights.next();
    if (y >= h) continue;
    if (!have_table || !(w == built)) {
      table.build(w, colour);
      built = w;
      have_table = true;
    }
    blend_row(photo, y, mask, table);
  }
}

}  // namespace

TintBand tint_band(const PackedDib& photo, int row_top, int row_bottom) {
  if (row_top != 0 && row_bottom != 0) return {row_top, row_bottom};
  const int w = photo.width();
  const auto has_white = [&](int y) { return first_white_column(photo, y, 0, w) < w; };
  int lowest = 0;
  while (lowest < photo.height() && !has_white(lowest)) ++lowest;
  if (lowest == photo.height()) return {photo.height(), 0};
  int highest = photo.height() - 1;
  while (!has_white(highest)) --highest;
  return {highest, lowest};
}

void teinte_verre(PackedDib& photo, int row_top, int row_bottom, std::uint32_t colour, int density) {
  EvenWeight weights(density);
  tint(photo, nullptr, tint_band(photo, row_top, row_bottom), colour, weights);
}

void degrade_verre(PackedDib& photo, int row_top, int row_bottom, std::uint32_t colour, int density) {
  const TintBand band = tint_band(photo, row_top, row_bottom);
  if (band.top <= band.bottom) return;
  FadingWeight weights(density, band.top - band.bottom);
  tint(photo, nullptr, band, colour, weights);
}

bool teinte_verre2(PackedDib& photo, const PackedDib& mask, int row_top, int row_bottom, std::uint32_t colour,
                   int density) {
  if (mask.pixel_count() < photo.pixel_count()) return false;
  EvenWeight weights(density);
  tint(photo, &mask, tint_band(photo, row_top, row_bottom), colour, weights);
  return true;
}

bool degrade_verre2(PackedDib& photo, const PackedDib& mask, int row_top, int row_bottom, std::uint32_t colour,
                    int density) {
  if (mask.pixel_count() < photo.pixel_count()) return false;
  const TintBand band = tint_band(photo, row_top, row_bottom);
  if (band.top <= band.bottom) return true;
  FadingWeight weights(density, band.top - band.bottom);
  tint(photo, &mask, band, colour, weights);
  return true;
}

}  // namespace filters
