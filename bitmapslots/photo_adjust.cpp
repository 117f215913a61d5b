#include "bitmapslots/photo_adjust.h"

#include <cmath>

#include "bitmapslots/wrap32.h"

namespace adjust {
namespace {

// The source width and height for a zoom are taken from the squares of the
// station's photo size, 592 x 496, whatever the area passed.
constexpr std::int32_t kWidthSquared = 592 * 592;
constexpr std::int32_t kHeightSquared = 496 * 496;

struct Span {
  std::int32_t source_start, source_size, dest_start, dest_size;
};

// One axis: zoom in (keep the middle of the picture, fill the area) when the
// scaled size reaches the area, else shrink (all of it, centred).
std::optional<Span> place(std::int32_t area_start, std::int32_t area, std::int32_t scaled, std::int32_t square) {
  if (scaled >= area) {
    if (scaled == 0) return std::nullopt;
    const std::int32_t size = wrap32::div(square, scaled);
    return Span{wrap32::div(wrap32::sub(area, size), 2), size, area_start, area};
  }
  return Span{0, area, wrap32::add(area_start, wrap32::div(wrap32::sub(area, scaled), 2)), scaled};
}

}  // namespace

std::optional<Plan> plan(const Input& in) {
  if (!std::isfinite(in.k) || in.k == 0.0f) return std::nullopt;
  const double pixels = static_cast<double>(in.pd) / static_cast<double>(in.k);
  if (!(pixels > -2147483649.0 && pixels < 2147483648.0)) return std::nullopt;

  Plan p;
  p.l = static_cast<std::int32_t>(pixels);
  p.hd = wrap32::abs(wrap32::sub(in.x2, in.x1));
  if (p.hd == 0) p.hd = 1;
  p.w = wrap32::div(wrap32::mul(in.a, p.l), p.hd);
  p.h = wrap32::div(wrap32::mul(in.b, p.l), p.hd);

  const auto across = place(in.x0, in.a, p.w, kWidthSquared);
  const auto down = place(in.y0, in.b, p.h, kHeightSquared);
  if (!across || !down) return std::nullopt;
  p.source = {across->source_start, down->source_start, wrap32::add(across->source_start, across->source_size),
              wrap32::add(down->source_start, down->source_size)};
  p.destination = {across->dest_start, down->dest_start, wrap32::add(across->dest_start, across->dest_size),
                   wrap32::add(down->dest_start, down->dest_size)};
  p.area = {in.x0, in.y0, wrap32::add(in.x0, in.a), wrap32::add(in.y0, in.b)};

  p.recentre = in.mode == 1 && (p.w >= in.a || p.h >= in.b);
  if (p.recentre) {
    const std::int32_t ox = wrap32::sub(wrap32::div(wrap32::sub(in.a, p.hd), 2), in.x1);
    const std::int32_t oy = wrap32::sub(wrap32::div(in.b, 2), in.y1);
    // A pupil too far right or down is brought there by cutting off the
    // photo's left or top part instead of drawing it further left or up.
    p.cut_x = ox <= 0 ? wrap32::neg(ox) : 0;
    p.cut_y = oy <= 0 ? wrap32::neg(oy) : 0;
    p.place_x = wrap32::add(in.x0, ox <= 0 ? 0 : ox);
    p.place_y = wrap32::add(in.y0, oy <= 0 ? 0 : oy);
  }
  return p;
}

}  // namespace adjust
