// The SSE2 set of the pixel loops: every build's baseline.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "imagefilters/pixel_kernels.h"
#include "imagefilters/vec_sse2.h"

namespace filters::kernels {
namespace level_sse2 {

#include "imagefilters/pixel_kernels.inc"

using S = vec::Sse2;

// SSE2 has no byte shuffle to look tables up with: a word at a time.
void lookup(std::uint8_t* p, std::size_t n, const ChannelTables& tables) { lookup_scalar(p, n, tables); }

}  // namespace level_sse2

const Table& sse2() {
  using namespace level_sse2;
  // In the order of Table's members.
  static const Table table = {clean<S>, negate<S>, sum_above<S>, grey_values<S>, grey_in_place<S>, mark_glass<S>,
                              blue_mask<S>, luminance<S>, and_channels<S>, select_colour<S>, replace_colour<S>,
                              average<S>, logarithm<S>, lookup, blend<S>, convolve16<S>, pair_sums<S>};
  return table;
}

}  // namespace filters::kernels
