#include "imagefilters/channel_blend.h"

#include "imagefilters/pixel_kernels.h"

namespace filters {

ChannelBlend::ChannelBlend(unsigned t, unsigned divisor, std::uint32_t colour) {
  const unsigned component[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
  // The tables step the quotient instead of dividing 768 times.
  for (int c = 0; c < 3; ++c) {
    const unsigned numerator = t * component[c];
    unsigned q = numerator / divisor;
    unsigned r = numerator % divisor;
    for (int p = 0; p < 256; ++p) {
      table_[c][p] = static_cast<std::uint8_t>(q);
      r += 50;
      while (r >= divisor) {
        r -= divisor;
        ++q;
      }
    }
  }
  // Dividing r + 50*P (below 2^16 for the usual weights) by divisor with a
  // multiply: magic = ceil(2^(16 + shift) / divisor) with 2^shift <
  // divisor <= 2^(shift + 1). Kept only when every byte gives the table's
  // value.
  if (divisor + 50u * 255u >= 65536u) return;
  unsigned shift = 0;
  while ((2u << shift) < divisor) ++shift;
  const unsigned long long magic = ((1ull << (16 + shift)) + divisor - 1) / divisor;
  if (magic >= 65536u) return;
  for (int c = 0; c < 3; ++c) {
    const unsigned numerator = t * component[c];
    if (numerator / divisor > 255) return;
    const auto q = static_cast<std::uint16_t>(numerator / divisor);
    const auto r = static_cast<std::uint16_t>(numerator % divisor);
    for (unsigned p = 0; p < 256; ++p) {
      const unsigned x = r + 50 * p;
      if (q + (((x * magic) >> 16) >> shift) != table_[c][p]) return;
    }
    for (int k = c; k < kernels::kPattern; k += 3) {
      q_[k] = q;
      r_[k] = r;
    }
  }
  shift_ = shift;
  magic_ = static_cast<std::uint16_t>(magic);
  vector_ = true;
}

void ChannelBlend::pixels(std::uint8_t* p, std::size_t count) const {
  if (vector_) {
    kernels::active().blend(p, count, q_, r_, magic_, static_cast<int>(shift_));
    return;
  }
  for (std::uint8_t* at = p; count > 0; --count, at += 3) pixel(at);
}

}  // namespace filters
