// The lens tint's blend of packed blue, green, red bytes with a colour at
// one weight t: each byte P of channel c becomes (t*C + 50*P) div divisor,
// C being the colour's component of that channel, in unsigned integers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imagefilters/pixel_kernels.h"

namespace filters {

class ChannelBlend {
 public:
  // colour is a COLORREF (red in the low byte); divisor is at least 50 and
  // t * 255 + 50 * 255 fits in 32 bits.
  ChannelBlend(unsigned t, unsigned divisor, std::uint32_t colour);

  // Blends count pixels from p.
  void pixels(std::uint8_t* p, std::size_t count) const;
  void pixel(std::uint8_t* p) const {
    p[0] = table_[0][p[0]];
    p[1] = table_[1][p[1]];
    p[2] = table_[2][p[2]];
  }

 private:
  std::uint8_t table_[3][256];
  // The same blend as 16-bit arithmetic: q + ((r + 50*P) * magic >> 16
  // >> shift), used where it was checked to match the table for every byte.
  bool vector_ = false;
  unsigned shift_ = 0;
  std::uint16_t magic_ = 0;
  // Per byte of a block of pixels: q and r of the byte's channel.
  std::uint16_t q_[kernels::kPattern] = {};
  std::uint16_t r_[kernels::kPattern] = {};
};

}  // namespace filters
