#include "imagefilters/channel_blend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every weight a tint can use (even and fading: divisor t + 50 or t + 51)
// and a few large ones, on a run of pixels long enough for the vector path
// and its tail, holding every byte value in every channel.
TEST(ChannelBlend, EveryByteGivesTheIntegerFormula) {
  std::mt19937 rng(1);
  std::vector<std::uint8_t> start(3 * 259);
  for (std::size_t i = 0; i < start.size(); ++i) start[i] = static_cast<std::uint8_t>(i / 3 + 85 * (i % 3));
  std::vector<unsigned> weights;
  for (unsigned t = 0; t <= 400; ++t) weights.push_back(t);
  for (unsigned t : {1000u, 5000u, 20000u, 32767u}) weights.push_back(t);
  for (unsigned t : weights)
    for (unsigned extra : {0u, 1u}) {
      const std::uint32_t colour = rng() & 0xFFFFFF;
      const unsigned divisor = t + 50 + extra;
      const filters::ChannelBlend blend(t, divisor, colour);
      auto pixels = start;
      blend.pixels(pixels.data(), 259);
      const unsigned component[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const unsigned expected = (t * component[i % 3] + 50 * start[i]) / divisor;
        ASSERT_EQ(pixels[i], expected) << "t " << t << " divisor " << divisor << " byte " << i;
      }
    }
}

}  // namespace
