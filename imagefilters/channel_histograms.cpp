#include "imagefilters/channel_histograms.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "imagefilters/pixel_kernels.h"

namespace filters {
namespace {

using Counts = std::uint32_t[3][256];

// Calls f(start, pixels) on the picture's runs of pixels: all rows at once
// where they follow each other without padding, else row by row.
template <class F>
void for_each_run(const dib::PackedDib& img, F f) {
  const auto w = static_cast<std::size_t>(img.width());
  if (img.stride() == 3 * w) {
    f(img.pixels(), img.pixel_count());
  } else {
    for (int y = 0; y < img.height(); ++y) f(img.row(y), w);
  }
}

// Each pixel's three bytes counted in one table per channel.
void count_one_by_one(const std::uint8_t* p, std::size_t n, Counts& h) {
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4, p += 12) {
    for (int j = 0; j < 12; j += 3) {
      ++h[0][p[j]];
      ++h[1][p[j + 1]];
      ++h[2][p[j + 2]];
    }
  }
  for (; k < n; ++k, p += 3) {
    ++h[0][p[0]];
    ++h[1][p[1]];
    ++h[2][p[2]];
  }
}

// Counting is bound by its stores, about one a cycle whatever they hold
// (measured), so large pictures are counted with fewer of them: a pair of
// neighbouring bytes is one counter of a 256 x 256 table, two channel
// values per store. The twelve bytes of four pixels are six pairs, (blue,
// green), (red, blue) and (green, red) twice; the sums of a table's columns
// and rows give back the histograms of its two channels. The three kinds of
// pairs are counted in three passes through one table of byte counters,
// which then stays in the nearest caches (measured: a quarter faster than
// three tables in one pass).
constexpr std::size_t kTable = 256 * 256;

// The channels of the low and the high byte of each kind of pair, and the
// pair's offset in a group of four pixels (the other one is 6 bytes on).
constexpr int kLow[3] = {0, 2, 1};
constexpr int kHigh[3] = {1, 0, 2};
constexpr int kOffset[3] = {0, 2, 4};

// Below this many pixels, clearing and summing the table costs more than
// the stores it saves (measured).
constexpr std::size_t kPairsFrom = 20000;

// Counts the pairs of kind K in the groups of four pixels of a run. A
// counter that wraps to 0 has counted 256 more, which go straight to the
// histograms. Returns the pixels left over.
template <int K>
std::size_t count_pairs(std::uint8_t* table, const std::uint8_t* p, std::size_t n, Counts& h) {
  const auto add = [&h, table](std::uint32_t pair) {
    std::uint8_t& counter = table[pair];
    if (__builtin_expect(++counter == 0, 0)) {
      // The pair again from the counter's place: the common path keeps one
      // register for both.
      const auto at = static_cast<std::uint32_t>(&counter - table);
      h[kLow[K]][at & 255] += 256;
      h[kHigh[K]][at >> 8] += 256;
    }
  };
  const auto pair_at = [](const std::uint8_t* q) {
    std::uint16_t v;
    std::memcpy(&v, q, 2);  // little-endian: the first byte is the low one
    return static_cast<std::uint32_t>(v);
  };
  p += kOffset[K];
  std::size_t k = 0;
  // Four groups a round keep more stores in flight.
  for (; k + 16 <= n; k += 16, p += 48) {
    for (int j = 0; j < 48; j += 12) {
      add(pair_at(p + j));
      add(pair_at(p + j + 6));
    }
  }
  for (; k + 4 <= n; k += 4, p += 12) {
    add(pair_at(p));
    add(pair_at(p + 6));
  }
  return n - k;
}

template <int K>
void count_kind(std::uint8_t* table, const dib::PackedDib& img, Counts& h) {
  for_each_run(img, [&](const std::uint8_t* p, std::size_t n) {
    const std::size_t rest = count_pairs<K>(table, p, n, h);
    // The pixels left over, once, with the first kind.
    if (K == 0) count_one_by_one(p + 3 * (n - rest), rest, h);
  });
  kernels::active().pair_sums(table, h[kLow[K]], h[kHigh[K]]);
}

}  // namespace

void count_channels(const dib::PackedDib& img, Counts& counts) {
  std::memset(counts, 0, sizeof counts);
  if (img.pixel_count() < kPairsFrom) {
    for_each_run(img, [&](const std::uint8_t* p, std::size_t n) { count_one_by_one(p, n, counts); });
    return;
  }
  std::vector<std::uint8_t> table(kTable);
  // Summing a kind's table clears it for the next one.
  count_kind<0>(table.data(), img, counts);
  count_kind<1>(table.data(), img, counts);
  count_kind<2>(table.data(), img, counts);
}

}  // namespace filters
