#include "imagefilters/lens_tint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "imagefilters/channel_blend.h"
#include "imagefilters/pixel_scan.h"
#include "imagefilters/white_box.h"

namespace filters {
namespace {

using dib::PackedDib;

struct Weight {
  unsigned t = 0;
  unsigned divisor = 50;
  friend bool operator==(Weight a, Weight b) { return a.t == b.t && a.divisor == b.divisor; }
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

// Blends row y of the photo: every pixel, or only those whose mask pixel
// (the mask's pixel with the same index) has the blue byte 255.
void blend_row(PackedDib& photo, int y, const PackedDib* mask, const ChannelBlend& blend) {
  const int w = photo.width();
  std::uint8_t* row = photo.row(y);
  if (!mask) {
    blend.pixels(row, static_cast<std::size_t>(w));
    return;
  }
  if (mask->width() == w) {
    // Runs of masked pixels, blended together.
    const std::uint8_t* m = mask->row(y);
    const std::uint8_t* m_end = m + 3 * static_cast<std::size_t>(w);
    for (const std::uint8_t* run = scan::find_blue(m, m_end, 255); run != m_end;) {
      const std::uint8_t* run_end = scan::find_blue_not(run, m_end, 255);
      blend.pixels(row + (run - m), static_cast<std::size_t>(run_end - run) / 3);
      run = scan::find_blue(run_end, m_end, 255);
    }
    return;
  }
  const int mw = mask->width();
  const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
  int mx = static_cast<int>(first % static_cast<std::size_t>(mw));
  int my = static_cast<int>(first / static_cast<std::size_t>(mw));
  const std::uint8_t* m = mask->at(mx, my);
  std::uint8_t* p = row;
  for (int x = 0; x < w; ++x, p += 3) {
    if (m[0] == 255) blend.pixel(p);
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
  std::optional<ChannelBlend> blend;
  Weight built;
  // Rows from the top of the band down; rows above the picture still take
  // their step of the fade, rows below it end the band.
  for (int y = band.top; y > band.bottom && y >= 0; --y) {
    const Weight w = weights.next();
    if (y >= h) continue;
    if (!blend || !(w == built)) {
      blend.emplace(w.t, w.divisor, colour);
      built = w;
    }
    blend_row(photo, y, mask, *blend);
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
