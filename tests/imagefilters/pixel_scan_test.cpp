/*
 * Checks the byte and pixel scanners against plain loops on random rows whose length falls around
 * the 16-, 32- and 48-byte steps. Each scanner is given a start and an end pointer and is expected
 * to return end when nothing matches. The pixel scanners step in whole 3-byte pixels from the
 * start, and find_blue and find_blue_not look only at the first byte of each pixel.
 */
#include "imagefilters/pixel_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace scan = filters::scan;

// Rows of random bytes with many 0, 128 and 255 bytes and marker pixels,
// of every length around the 16-, 32- and 48-byte steps.
Bytes random_row(std::mt19937& rng, std::size_t pixels) {
  Bytes row(3 * pixels);
  for (auto& b : row) {
    // Each byte has a one-in-eight chance each of being 0, 255 or 128, and otherwise takes a
    // random value.
    const unsigned r = rng() % 8;
    b = r == 0 ? 0 : r == 1 ? 255 : r == 2 ? 128 : static_cast<std::uint8_t>(rng());
  }
  for (std::size_t k = 0; k < pixels; ++k) {
    const unsigned r = rng() % 40;
    // About 3 pixels in 40 are then made a whole marker pixel, so full-pixel matches occur.
    if (r < 3) row[3 * k] = row[3 * k + 1] = row[3 * k + 2] = r == 0 ? 0 : r == 1 ? 255 : 128;
  }
  return row;
}

// Offsets of the expected answers, the row's length when none.
std::size_t first_byte(const Bytes& row, std::size_t from, std::uint8_t v) {
  for (std::size_t i = from; i < row.size(); ++i)
    if (row[i] == v) return i;
  return row.size();
}

TEST(PixelScan, AgreesWithPlainLoopsOnRandomRows) {
  std::mt19937 rng(3);
  for (int round = 0; round < 3000; ++round) {
    const std::size_t pixels = rng() % 70;
    const Bytes row = random_row(rng, pixels);
    const std::uint8_t* b = row.data();
    const std::uint8_t* e = b + row.size();
    // The start is always a pixel boundary. With no pixels it is 0, so b + from equals e.
    const std::size_t from = pixels ? 3 * (rng() % pixels) : 0;
    for (std::uint8_t v : {0, 128, 255}) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", " << pixels << " pixels from " << from << ", value "
                                      << int(v));
      ASSERT_EQ(scan::find_byte(b + from, e, v) - b, static_cast<std::ptrdiff_t>(first_byte(row, from, v)));
      std::size_t last = row.size();
      for (std::size_t i = from; i < row.size(); ++i)
        if (row[i] == v) last = i;
      ASSERT_EQ(scan::find_last_byte(b + from, e, v) - b, static_cast<std::ptrdiff_t>(last));
      std::size_t pixel = row.size(), last_pixel = row.size(), blue = row.size(), not_blue = row.size();
      // Steps in 3-byte units from the start, as the pixel scanners do.
      for (std::size_t i = from; i < row.size(); i += 3) {
        const bool all = row[i] == v && row[i + 1] == v && row[i + 2] == v;
        if (all && pixel == row.size()) pixel = i;
        if (all) last_pixel = i;
        if (row[i] == v && blue == row.size()) blue = i;
        if (row[i] != v && not_blue == row.size()) not_blue = i;
      }
      ASSERT_EQ(scan::find_pixel(b + from, e, v) - b, static_cast<std::ptrdiff_t>(pixel));
      ASSERT_EQ(scan::find_last_pixel(b + from, e, v) - b, static_cast<std::ptrdiff_t>(last_pixel));
      ASSERT_EQ(scan::find_blue(b + from, e, v) - b, static_cast<std::ptrdiff_t>(blue));
      ASSERT_EQ(scan::find_blue_not(b + from, e, v) - b, static_cast<std::ptrdiff_t>(not_blue));
    }
  }
}

TEST(PixelScan, LongRunsOfOneValue) {
  Bytes row(3 * 200, 255);
  const std::uint8_t* b = row.data();
  const std::uint8_t* e = b + row.size();
  EXPECT_EQ(scan::find_blue_not(b, e, 255), e);
  EXPECT_EQ(scan::find_pixel(b + 3, e, 0), e);
  // The blue bytes all still equal 255, so find_blue_not still reaches e, while pixel 150 no
  // longer matches as a full pixel.
  row[3 * 150 + 1] = 0;  // a green byte: the blue bytes still all match
  EXPECT_EQ(scan::find_blue_not(b, e, 255), e);
  EXPECT_EQ(scan::find_pixel(b, e, 255), b);
  // The last pixel, 199, is still entirely 255.
  EXPECT_EQ(scan::find_last_pixel(b, e, 255), e - 3);
  row[3 * 151] = 7;
  // Byte 3 x 151 is the blue byte of pixel 151.
  EXPECT_EQ(scan::find_blue_not(b, e, 255) - b, 3 * 151);
}

}  // namespace
