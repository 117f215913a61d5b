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
  static const Table table = make_table<S>(lookup);
  return table;
}

}  // namespace filters::kernels
