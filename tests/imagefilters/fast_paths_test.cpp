// The vector paths of the point operations, the 3x3 filters, the tint and
// the contour walk against their literal forms (literal_points.h), byte for
// byte, header and row padding included: random pictures of every width
// from 1 to 40 and a few heights, on each instruction level this processor
// runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "imagefilters/contour_follow.h"
#include "imagefilters/convolve3x3.h"
#include "imagefilters/lens_tint.h"
#include "imagefilters/point_ops.h"
#include "imagefilters/region_marks.h"
#include "imagefilters/simd_level.h"
#include "tests/imagefilters/literal_points.h"
#include "tests/support/test_images.h"

namespace {

using dib::PackedDib;
using filters::simd::Level;

// SSE2 is always tested. AVX2 is added only when simd::best() reports it, so on an SSE2-only
// processor each comparison runs once.
std::vector<Level> levels() {
  std::vector<Level> l{Level::kSse2};
  if (filters::simd::best() == Level::kAvx2) l.push_back(Level::kAvx2);
  return l;
}

// Any level other than AVX2 prints as SSE2; only these two levels occur here.
const char* name(Level l) { return l == Level::kAvx2 ? "AVX2" : "SSE2"; }

// The five heights match the default height_count of expect_same, and they include pictures of one
// and two rows.
constexpr int kHeights[] = {1, 2, 3, 5, 8};

// A random picture sprinkled with the colours the operations look for:
// black, white, grey 5, blue 255, and (1, 2, 3).
PackedDib picture(int w, int h, std::uint32_t seed) {
  PackedDib img = testimg::random(w, h, seed);
  // Six marks are chosen by (s >> 4) % 6, including (0, 0, 1) next to the five colours listed
  // above. Bytes are in blue, green, red order.
  const dib::Bgr marks[] = {{0, 0, 0}, {255, 255, 255}, {5, 5, 5}, {255, 7, 9}, {3, 2, 1}, {0, 0, 1}};
  // The state starts from a multiply-add of the seed, and each step below advances it by another
  // multiply-add that wraps modulo 2^32.
  std::uint32_t s = seed * 2654435761u + 1;
  // The loop writes w*h/3 + 1 marks, so even a 1 x 1 picture gets one. Positions can repeat, so up
  // to a third of the pixels are marked.
  for (int k = 0; k < (w * h) / 3 + 1; ++k) {
    s = s * 1664525u + 1013904223u;
    // Bits 8 and up of the state pick a pixel index below w*h, which is split into column i % w
    // and row i / w.
    const int i = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(w * h));
    img.set(i % w, i / w, marks[(s >> 4) % 6]);
  }
  return img;
}

// op(picture, results) on the fast and the literal side must leave the same
// bytes and results, on every level, width and height.
using Op = std::function<void(PackedDib&, std::vector<int>&)>;

// Neither side may change a byte the other leaves alone. Every row's padding and the header are
// compared through bytes(). An ASSERT failure returns from this helper only, after reporting the
// operation, level and size.
void expect_same(const std::string& what, const Op& fast, const Op& slow, const int* heights = kHeights,
                 int height_count = 5) {
  for (Level level : levels()) {
    // Forces this level for the loop body. Leaving the scope restores the best level, as
    // LevelsAreTheProcessorsOrLower checks.
    filters::simd::ScopedLevel scoped(level);
    for (int w = 1; w <= 40; ++w) {
      for (int k = 0; k < height_count; ++k) {
        const int h = heights[k];
        // The seed depends only on the size, so each level sees the same picture for a given width
        // and height.
        PackedDib a = picture(w, h, static_cast<std::uint32_t>(97 * w + h));
        PackedDib b = a;
        std::vector<int> ra, rb;
        fast(a, ra);
        slow(b, rb);
        ASSERT_EQ(a.bytes(), b.bytes()) << what << ", " << name(level) << ", " << w << " x " << h;
        ASSERT_EQ(ra, rb) << what << ", " << name(level) << ", " << w << " x " << h;
      }
    }
  }
}

// For operations without results.
template <class Fast, class Slow>
void expect_same_pixels(const std::string& what, Fast fast, Slow slow) {
  // The results vectors stay empty on both sides, so only the picture bytes decide.
  expect_same(what, [&](PackedDib& img, std::vector<int>&) { fast(img); },
              [&](PackedDib& img, std::vector<int>&) { slow(img); });
}

TEST(FastPaths, LevelsAreTheProcessorsOrLower) {
  std::printf("vector levels tested:");
  for (Level l : levels()) std::printf(" %s", name(l));
  std::printf("\n");
  // With no ScopedLevel in force, the active level is the best one the processor offers.
  EXPECT_EQ(filters::simd::active(), filters::simd::best());
  {
    filters::simd::ScopedLevel scoped(Level::kSse2);
    EXPECT_EQ(filters::simd::active(), Level::kSse2);
  }
  EXPECT_EQ(filters::simd::active(), filters::simd::best());
}

TEST(FastPaths, MarkerAndGreyOperations) {
  expect_same_pixels("CleanImage", filters::clean_image, literal::clean_image);
  expect_same_pixels("NegativeImage", filters::negative_image, literal::negative_image);
  expect_same_pixels("NiveauxDeGris", filters::niveaux_de_gris, literal::niveaux_de_gris);
  expect_same_pixels("prepareMasque", filters::prepare_masque, literal::prepare_masque);
  expect_same_pixels("Logarithme", filters::logarithme, literal::logarithme);
  expect_same_pixels("Fonction", filters::fonction, literal::fonction);
}

TEST(FastPaths, Thresholds) {
  // The thresholds include values beyond the byte range and the int extremes, so both paths must
  // agree on thresholds outside 0 to 255 too.
  for (int t : {INT_MIN, -5, -1, 0, 1, 2, 100, 254, 255, 256, INT_MAX}) {
    expect_same_pixels("BlackAndWhite " + std::to_string(t), [t](PackedDib& i) { filters::black_and_white(i, t); },
                       [t](PackedDib& i) { literal::black_and_white(i, t); });
  }
  for (int t : {INT_MIN, -3, 0, 1, 77, 255, 256, 257, INT_MAX}) {
    expect_same_pixels("chercheLuminance " + std::to_string(t),
                       [t](PackedDib& i) { filters::cherche_luminance(i, t); },
                       [t](PackedDib& i) { literal::cherche_luminance(i, t); });
  }
}

TEST(FastPaths, ChannelsAndColours) {
  // The flags go beyond 0 and 1 (-1, 0x10000, 5), so both paths must treat any nonzero flag the
  // same way.
  const int flags[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {-1, 0x10000, 7}, {0, 0, 0}, {5, 5, 5}};
  for (const auto& f : flags) {
    expect_same_pixels("composanteRGB " + std::to_string(f[0]) + "," + std::to_string(f[1]) + "," + std::to_string(f[2]),
                       [&f](PackedDib& i) { filters::composante_rgb(i, f[0], f[1], f[2]); },
                       [&f](PackedDib& i) { literal::composante_rgb(i, f[0], f[1], f[2]); });
  }
  for (int level : {5, 0, 255, 256, -1}) {
    expect_same_pixels("detp " + std::to_string(level), [level](PackedDib& i) { filters::detp(i, level); },
                       [level](PackedDib& i) { literal::detp(i, level); });
  }
  // (red, green, blue): (1, 2, 3) is sprinkled, (9, 7, 255) too.
  const int colours[][3] = {{1, 2, 3}, {9, 7, 255}, {0, 0, 0}, {1, 2, 3 + 256}, {-1, 2, 3}};
  for (const auto& c : colours) {
    const std::string rgb = std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    expect_same_pixels("TwoColors " + rgb, [&c](PackedDib& i) { filters::two_colors(i, c[0], c[1], c[2]); },
                       [&c](PackedDib& i) { literal::two_colors(i, c[0], c[1], c[2]); });
    expect_same_pixels("ReplaceColor " + rgb,
                       [&c](PackedDib& i) { filters::replace_color(i, c[0], c[1], c[2], 300, 40, -2); },
                       [&c](PackedDib& i) { literal::replace_color(i, c[0], c[1], c[2], 300, 40, -2); });
  }
}

TEST(FastPaths, TraiteVerreListsTheSameBlackPixels) {
  expect_same(
      "TraiteVerre",
      [](PackedDib& img, std::vector<int>& r) {
        // Both buffers start as -7, so any entry one side writes and the other does not shows up
        // as a difference. The last slot holds the returned count.
        r.assign(2 * img.pixel_count() + 2, -7);
        r.back() = filters::traite_verre(img, r.data());
      },
      [](PackedDib& img, std::vector<int>& r) {
        r.assign(2 * img.pixel_count() + 2, -7);
        r.back() = literal::traite_verre(img, r.data());
      });
  expect_same(
      "TraiteVerre without pairs",
      [](PackedDib& img, std::vector<int>& r) { r = {filters::traite_verre(img, nullptr)}; },
      [](PackedDib& img, std::vector<int>& r) {
        std::vector<int> pairs(2 * img.pixel_count());
        r = {literal::traite_verre(img, pairs.data())};
      });
}

TEST(FastPaths, Histograms) {
  expect_same(
      "HistoGris",
      [](PackedDib& img, std::vector<int>& r) {
        r.assign(256, -1);
        filters::histo_gris(img, r.data());
      },
      [](PackedDib& img, std::vector<int>& r) {
        r.assign(256, -1);
        literal::histo_gris(img, r.data());
      });
  expect_same(
      "HistoColors",
      [](PackedDib& img, std::vector<int>& r) {
        r.assign(768, -1);
        // The three 256-entry tables sit one after another in a single vector, so a write past one
        // table lands in the next and is caught.
        filters::histo_colors(img, r.data(), r.data() + 256, r.data() + 512);
      },
      [](PackedDib& img, std::vector<int>& r) {
        r.assign(768, -1);
        literal::histo_colors(img, r.data(), r.data() + 256, r.data() + 512);
      });
}

// fast and slow on two copies of source must leave the same bytes and
// results, on every level.
template <class Fast, class Slow>
void expect_same_on(const std::string& what, const PackedDib& source, Fast fast, Slow slow) {
  for (Level level : levels()) {
    filters::simd::ScopedLevel scoped(level);
    PackedDib a = source, b = source;
    std::vector<int> ra, rb;
    fast(a, ra);
    slow(b, rb);
    ASSERT_EQ(a.bytes(), b.bytes()) << what << ", " << name(level) << ", " << source.width() << " x " << source.height();
    ASSERT_EQ(ra, rb) << what << ", " << name(level) << ", " << source.width() << " x " << source.height();
  }
}

// Each byte of a picture as its value modulo m.
PackedDib bytes_modulo(PackedDib img, int m) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      std::uint8_t* p = img.at(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] % m);
    }
  }
  return img;
}

TEST(FastPaths, HistoColorsOfLargePictures) {
  // Large pictures are counted as pairs of neighbouring bytes in byte
  // counters: random ones, ones of two values per channel and ones of a
  // single colour, whose counters wrap over and over, every width from 1 to
  // 40 (rows with and without padding), 40000 pixels or more (but for width
  // 1, whose pictures stop at 32767 rows).
  const auto fast = [](PackedDib& img, std::vector<int>& r) {
    r.assign(768, -1);
    filters::histo_colors(img, r.data(), r.data() + 256, r.data() + 512);
  };
  const auto slow = [](PackedDib& img, std::vector<int>& r) {
    r.assign(768, -1);
    literal::histo_colors(img, r.data(), r.data() + 256, r.data() + 512);
  };
  for (int w = 1; w <= 40; ++w) {
    // For width 1 this is 40001 rows, capped at 32767. For width 40 it is 1000 + 40 = 1040 rows,
    // 41600 pixels. For every width from 2 up, (40000 / w + w) * w reaches at least 40000 pixels.
    const int h = std::min(32767, 40000 / w + w);
    const PackedDib random = picture(w, h, static_cast<std::uint32_t>(w));
    expect_same_on("HistoColors, random", random, fast, slow);
    expect_same_on("HistoColors, two values", bytes_modulo(random, 2), fast, slow);
    // Every pixel has the same colour, which changes with the width, so each channel puts all w*h
    // counts on a single value.
    expect_same_on("HistoColors, one colour", testimg::filled(w, h, 0x0A141E + static_cast<testimg::Rgb>(w)), fast,
                   slow);
  }
}

TEST(FastPaths, FonctionOnLongRuns) {
  // The vector path takes rounds of 48 pixels of a run: runs of one to a
  // few rounds and what is left of them, in rows with and without padding.
  for (int w : {47, 48, 49, 50, 95, 96, 97, 98, 143, 144, 145, 146, 591, 592}) {
    for (int h : {1, 2, 5}) {
      expect_same_on(
          "Fonction", picture(w, h, static_cast<std::uint32_t>(w * 11 + h)),
          [](PackedDib& img, std::vector<int>&) { filters::fonction(img); },
          [](PackedDib& img, std::vector<int>&) { literal::fonction(img); });
    }
  }
}

TEST(FastPaths, MasqueWithPicturesOfTheSameOrAnotherWidth) {
  for (int second_width : {0, 1, 7, 41}) {  // 0: the first picture's width
    const auto second = [second_width](const PackedDib& first) {
      const int w2 = second_width == 0 ? first.width() : second_width;
      // The second picture gets enough rows to hold as many pixels as the first, plus one more
      // row. For example, a 5 x 3 first picture with w2 = 7 gives (15 + 6) / 7 + 1 = 4 rows.
      const int h2 = static_cast<int>((first.pixel_count() + w2 - 1) / w2) + 1;
      return picture(w2, h2, static_cast<std::uint32_t>(w2 * 31 + h2));
    };
    expect_same_pixels("Masque " + std::to_string(second_width),
                       [&](PackedDib& i) { ASSERT_TRUE(filters::masque(i, second(i))); },
                       [&](PackedDib& i) { ASSERT_TRUE(literal::masque(i, second(i))); });
  }
}

TEST(FastPaths, ExhaustiveLuminance) {
  // Every colour once: 256 pictures of 256 x 256, blue along the row and
  // green up the column; Y = (299 red + 587 green + 114 blue) div 1000.
  PackedDib img = *PackedDib::create(256, 256);
  for (Level level : levels()) {
    filters::simd::ScopedLevel scoped(level);
    for (int red = 0; red < 256; ++red) {
      for (int y = 0; y < 256; ++y) {
        std::uint8_t* p = img.row(y);
        for (int x = 0; x < 256; ++x, p += 3) {
          // Byte 0 is blue, which follows the column; byte 1 is green, which follows the row; byte
          // 2 is red, which is fixed for the whole pass.
          p[0] = static_cast<std::uint8_t>(x);
          p[1] = static_cast<std::uint8_t>(y);
          p[2] = static_cast<std::uint8_t>(red);
        }
      }
      // With threshold 0, every pixel is expected to become its grey luminance in all three bytes.
      filters::cherche_luminance(img, 0);
      int wrong = 0;
      for (int y = 0; y < 256; ++y) {
        const std::uint8_t* p = img.row(y);
        for (int x = 0; x < 256; ++x, p += 3) {
          // For white, (299 + 587 + 114) * 255 = 255000, so Y is 255. For red 1 alone, 299 / 1000
          // = 0.
          const int expected = (299 * red + 587 * y + 114 * x) / 1000;
          wrong += p[0] != expected || p[1] != expected || p[2] != expected;
        }
      }
      ASSERT_EQ(wrong, 0) << name(level) << ", red " << red;
    }
  }
}

// Each case gives a kernel, the arithmetic width that width_for must pick for it, and the divisors
// each filter is run with.
struct KernelCase {
  const char* name;
  int kernel[9];
  filters::conv::Width width;
  std::vector<int> divisors;
};

// The limits follow from 255 times the sum of one sign's weights. 128 * 255 = 32640 fits 16 bits,
// while 129 * 255 = 32895 does not. 8421504 * 255 = 2147483520 fits 32 bits, while 8421505 * 255 =
// 2147483775 exceeds INT_MAX. The divisors include negative values, INT_MIN and values far larger
// than any sum.
const KernelCase kKernels[] = {
    {"smoothing", {1, 2, 1, 2, 4, 2, 1, 2, 1}, filters::conv::Width::k16, {16, 1, -1, 3, -7, 4096, INT_MIN}},
    {"edges", {-1, -1, -1, -1, 8, -1, -1, -1, -1}, filters::conv::Width::k16, {1, -1, 2, 9}},
    {"mixed signs", {3, -5, 7, 0, 2, -9, 4, 1, -2}, filters::conv::Width::k16, {1, 3, -7, 16}},
    {"nothing", {0, 0, 0, 0, 0, 0, 0, 0, 0}, filters::conv::Width::k16, {1, -5}},
    // Sums reaching +-32640, the widest that 16-bit lanes take.
    {"16-bit limits", {128, 0, 0, 0, 0, 0, 0, 0, -128}, filters::conv::Width::k16,
     {1, -1, 2, 255, 32767, 32768, 65535, 65536, INT_MAX, INT_MIN}},
    {"16-bit, one sign", {64, 64, 0, 0, 0, 0, 0, 0, 0}, filters::conv::Width::k16, {1, 128, 129, -32767}},
    {"just past 16 bits", {129, 0, 0, 0, 0, 0, 0, 0, -1}, filters::conv::Width::k32, {1, 2, 129, 32768, -65537}},
    {"32-bit", {100000, -200000, 3, 0, 5000, 0, 0, -7, 1}, filters::conv::Width::k32, {1, -3, 1000, 1 << 20, INT_MIN}},
    // Sums reaching +-2147483520, the widest that 32 bits take.
    {"32-bit limits", {8421504, 0, 0, 0, 0, 0, 0, 0, -8421504}, filters::conv::Width::k32,
     {1, -1, 7, 65536, INT_MAX, INT_MIN}},
    {"just past 32 bits", {8421505, 0, 0, 0, 0, 0, 0, 0, 0}, filters::conv::Width::k64, {1, 3, INT_MAX}},
    {"64-bit", {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
     filters::conv::Width::k64, {1, -1, 16, INT_MAX, INT_MIN}},
    {"64-bit, negative", {INT_MIN, 0, 0, 0, INT_MIN, 0, 0, 0, 1}, filters::conv::Width::k64, {1, 3, INT_MIN}},
};

TEST(FastPaths, KernelsFallInTheirArithmetic) {
  // The width chosen must be the narrowest one the case's comment names, not merely one that is
  // wide enough.
  for (const auto& c : kKernels) EXPECT_EQ(filters::conv::width_for(c.kernel), c.width) << c.name;
}

TEST(FastPaths, FiltersForEveryKindOfKernel) {
  // FiltreCouleur gets its own heights, 7 and 11 among them, in place of kHeights.
  const int heights[] = {1, 2, 3, 7, 11};
  for (const auto& c : kKernels) {
    for (int d : c.divisors) {
      const std::string what = std::string(c.name) + " / " + std::to_string(d);
      const int* k = c.kernel;
      expect_same_pixels("Filtre " + what, [=](PackedDib& i) { ASSERT_TRUE(filters::filtre(i, k, d)); },
                         [=](PackedDib& i) { ASSERT_TRUE(literal::filtre(i, k, d)); });
      expect_same_pixels("FiltreEx " + what, [=](PackedDib& i) { ASSERT_TRUE(filters::filtre_ex(i, k, d)); },
                         [=](PackedDib& i) { ASSERT_TRUE(literal::filtre_ex(i, k, d)); });
      expect_same(
          "FiltreCouleur " + what,
          [=](PackedDib& i, std::vector<int>&) { ASSERT_TRUE(filters::filtre_couleur(i, k, d)); },
          [=](PackedDib& i, std::vector<int>&) { ASSERT_TRUE(literal::filtre_couleur(i, k, d)); }, heights, 5);
    }
  }
  expect_same_pixels("Gradient", filters::gradient, literal::gradient);
}

TEST(FastPaths, FiltersOnPicturesOfManyBands) {
  // Taller than the filters' bands of rows (about 48 KB of grey values or
  // bytes each), so rows pass from band to band.
  const int k[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
  for (Level level : levels()) {
    filters::simd::ScopedLevel scoped(level);
    // Each size is taller or wider than a band, so rows cross from one band to the next.
    for (const auto& [w, h] : {std::pair{1, 32767}, std::pair{2, 32767}, std::pair{3, 20000}, std::pair{700, 90}}) {
      const PackedDib source = picture(w, h, static_cast<std::uint32_t>(w + h));
      PackedDib a = source, b = source;
      ASSERT_TRUE(filters::filtre_ex(a, k, 16));
      ASSERT_TRUE(literal::filtre_ex(b, k, 16));
      ASSERT_EQ(a.bytes(), b.bytes()) << "FiltreEx, " << name(level) << ", " << w << " x " << h;
      // Both copies are restored from the source, so FiltreCouleur starts from the unfiltered
      // picture.
      a = source;
      b = source;
      ASSERT_TRUE(filters::filtre_couleur(a, k, 16));
      ASSERT_TRUE(literal::filtre_couleur(b, k, 16));
      ASSERT_EQ(a.bytes(), b.bytes()) << "FiltreCouleur, " << name(level) << ", " << w << " x " << h;
    }
  }
}

// A zero divisor or a null kernel makes each filter return false. All six calls act on the same
// picture, and it must still match the original afterwards.
TEST(FastPaths, NoKernelOrDivisorZeroChangesNothing) {
  const int k[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
  for (Level level : levels()) {
    filters::simd::ScopedLevel scoped(level);
    const PackedDib before = picture(9, 8, 3);
    PackedDib img = before;
    EXPECT_FALSE(filters::filtre(img, k, 0));
    EXPECT_FALSE(filters::filtre_ex(img, k, 0));
    EXPECT_FALSE(filters::filtre_couleur(img, k, 0));
    EXPECT_FALSE(filters::filtre(img, nullptr, 3));
    EXPECT_FALSE(filters::filtre_ex(img, nullptr, 3));
    EXPECT_FALSE(filters::filtre_couleur(img, nullptr, 3));
    EXPECT_EQ(img.bytes(), before.bytes()) << name(level);
  }
}

TEST(FastPaths, EvenTint) {
  // The densities include 0 and 60000, beside ordinary values.
  for (int density : {0, 1, 40, 100, 60000}) {
    for (std::uint32_t colour : {0x3C6E8Cu, 0x0000FFu, 0xFFFFFFu}) {
      expect_same_pixels(
          "teinteVerre " + std::to_string(density) + " " + std::to_string(colour),
          [=](PackedDib& i) { filters::teinte_verre(i, i.height(), -1, colour, density); },
          [=](PackedDib& i) { literal::tint_rows(i, i.height(), -1, colour, density); });
    }
  }
}

// With the picture's width w and height h, the first reference gives (h - (h + 1) + 1) w - 0 = 0.
// The outside one gives h w, one past the last pixel; for 4 x 3 that is 12.
TEST(FastPaths, ChercheIdentique) {
  // The reference (h - y + 1) w - x: the middle pixel, the first one, and
  // one past the last (refused).
  struct Reference {
    const char* name;
    std::pair<int, int> (*at)(const PackedDib&);
  };
  const Reference references[] = {
      {"middle", [](const PackedDib& i) { return std::pair{i.width() / 2, i.height() / 2 + 1}; }},
      {"first", [](const PackedDib& i) { return std::pair{0, i.height() + 1}; }},
      {"outside", [](const PackedDib&) { return std::pair{0, 1}; }},
  };
  for (const Reference& r : references) {
    expect_same_pixels(
        std::string("ChercheIdentique ") + r.name,
        [&r](PackedDib& i) { filters::cherche_identique(i, r.at(i).first, r.at(i).second); },
        [&r](PackedDib& i) { literal::cherche_identique(i, r.at(i).first, r.at(i).second); });
  }
}

TEST(FastPaths, ContourWalk) {
  for (Level level : levels()) {
    filters::simd::ScopedLevel scoped(level);
    for (int w = 1; w <= 40; ++w) {
      for (int h : kHeights) {
        // Few blue values, so ties and returns happen.
        PackedDib img = picture(w, h, static_cast<std::uint32_t>(w * 7 + h));
        for (int y = 0; y < h; ++y) {
          // Byte 0, the blue channel, is reduced to 0, 60, 120 or 180, so many neighbours share
          // values.
          for (int x = 0; x < w; ++x) img.at(x, y)[0] = static_cast<std::uint8_t>(img.at(x, y)[0] % 4 * 60);
        }
        // The walk counts y from 1 at the top row, so these starts are the top-left pixel, the
        // bottom-right pixel and one near the middle.
        for (const auto& [x, y] : {std::pair{0, 1}, std::pair{w - 1, h}, std::pair{w / 2, (h + 1) / 2}}) {
          // Both buffers start as -1, so a step written by one path and not the other shows up in
          // the comparison.
          std::vector<int> fast(2000, -1), slow(2000, -1);
          ASSERT_TRUE(filters::suit_contour(img, x, y, fast.data()));
          ASSERT_TRUE(literal::suit_contour(img, x, y, slow.data()));
          ASSERT_EQ(fast, slow) << w << " x " << h << " from " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
