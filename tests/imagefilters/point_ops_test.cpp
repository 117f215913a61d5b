/*
 * Checks the point operations and 3x3 filters against values worked out by hand and, for the
 * filters, against a plain convolution. Colours are written as 0xRRGGBB, and pictures list their
 * pixels bottom row first. apply turns a list of colours into a one-row picture, runs an operation
 * on it and returns the result.
 */
#include "imagefilters/point_ops.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/support/test_images.h"

namespace {

using testimg::from_pixels;
using testimg::pixels;
using testimg::Rgb;

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

Rgb grey_rgb(int v) { return (Rgb(v) << 16) | (Rgb(v) << 8) | Rgb(v); }

// Applies op to a one-row picture of the given pixels and returns them.
template <class Op>
std::vector<Rgb> apply(const std::vector<Rgb>& in, Op op) {
  // Width is the number of colours and height is 1, so pixel index equals column.
  auto img = from_pixels(static_cast<int>(in.size()), 1, in);
  op(img);
  return pixels(img);
}

TEST(CleanImage, CleansOnlyTheMarkerColours) {
  // White becomes 0xFEFEF7 because the blue byte is set to 247. Colours one step away from pure
  // black or white stay unchanged.
  EXPECT_EQ(apply({kBlack, kWhite, 0x000001, 0xFEFEFE, 0x050505}, filters::clean_image),
            (std::vector<Rgb>{0x050505, 0xFEFEF7, 0x000001, 0xFEFEFE, 0x050505}));
}

TEST(CleanImage, AllBlackPictureBecomesDarkGrey) {
  auto img = testimg::filled(3, 2, kBlack);
  filters::clean_image(img);
  EXPECT_EQ(pixels(img), std::vector<Rgb>(6, 0x050505));
}

TEST(NegativeImage, InvertsEachByte) {
  EXPECT_EQ(apply({0x102030, kBlack}, filters::negative_image), (std::vector<Rgb>{0xEFDFCF, kWhite}));
}

struct ThresholdCase {
  int threshold;
  Rgb in;
  Rgb out;
};

TEST(BlackAndWhite, ComparesTheGreyValueWithTheThreshold) {
  // The comparison is strict: grey 1 with threshold 1 is black. Black with threshold -1 is white,
  // because 0 > -1.
  const ThresholdCase cases[] = {
      {1, grey_rgb(0), kBlack}, {1, grey_rgb(1), kBlack}, {1, grey_rgb(2), kWhite},
      {1, 0x030000, kBlack},  // (3 + 0 + 0) div 3 = 1
      {1, 0x060000, kWhite},  // grey 2
      {-1, kBlack, kWhite},     {255, kWhite, kBlack},    {254, kWhite, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " " << testimg::describe(c.in));
    EXPECT_EQ(apply({c.in}, [&](auto& img) { filters::black_and_white(img, c.threshold); })[0], c.out);
  }
}

TEST(NiveauxDeGris, WritesTheGreyValueIntoAllThreeBytes) {
  EXPECT_EQ(apply({0x1E3C5B, kWhite}, filters::niveaux_de_gris),  // (30 + 60 + 91) div 3 = 60
            (std::vector<Rgb>{grey_rgb(60), kWhite}));
}

TEST(TraiteVerre, ListsBlackPixelsAndColoursTheRest) {
  // Pixel order: bottom row first. Black at column 1 of row 0 and column 2
  // of row 1.
  auto img = from_pixels(3, 2, {0x123456, kBlack, kWhite, 0x000001, 0x808080, kBlack});
  int pairs[12];
  // Prefilled with -7 to show that only the first 2 x found entries are written.
  std::fill(std::begin(pairs), std::end(pairs), -7);
  EXPECT_EQ(filters::traite_verre(img, pairs), 2);
  EXPECT_EQ(std::vector<int>(pairs, pairs + 5), (std::vector<int>{1, 0, 2, 1, -7}));
  // 0x000001 is not pure black, so it is recoloured as well.
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{0x800080, kBlack, 0x800080, 0x800080, 0x800080, kBlack}));
}

TEST(TraiteVerre, NoBlackPixelLeavesTheArrayAlone) {
  auto img = testimg::filled(4, 3, 0x010101);
  int pairs[2] = {9, 9};
  EXPECT_EQ(filters::traite_verre(img, pairs), 0);
  EXPECT_EQ(pairs[0], 9);
  EXPECT_EQ(pixels(img), std::vector<Rgb>(12, 0x800080));
}

TEST(Histograms, CountEveryPixelOnce) {
  auto img = from_pixels(2, 1, {grey_rgb(10), grey_rgb(20)});
  int h[256];
  // Prefilled with 99 so the test sees that histo_gris zeroes the array first.
  std::fill(std::begin(h), std::end(h), 99);
  filters::histo_gris(img, h);
  for (int k = 0; k < 256; ++k) EXPECT_EQ(h[k], (k == 10 || k == 20) ? 1 : 0) << k;

  // The reds are 10, 10 and 0, the greens 20, 0 and 0, and the blues 30, 0 and 20.
  auto colour = from_pixels(3, 1, {0x0A141E, 0x0A0000, 0x000014});
  int r[256], g[256], b[256];
  filters::histo_colors(colour, r, g, b);
  EXPECT_EQ(r[10], 2);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(g[20], 1);
  EXPECT_EQ(g[0], 2);
  EXPECT_EQ(b[30], 1);
  EXPECT_EQ(b[20], 1);
  EXPECT_EQ(b[0], 1);
  int sum = 0;
  for (int k = 0; k < 256; ++k) sum += r[k];
  EXPECT_EQ(sum, 3);
}

TEST(PrepareMasque, OnlyTheBlueByteDecides) {
  // 0x0000FF has blue 255 and becomes white. 0xFFFFFE has blue 254 and becomes black.
  EXPECT_EQ(apply({0x0000FF, 0xFFFFFE, kWhite}, filters::prepare_masque), (std::vector<Rgb>{kWhite, kBlack, kWhite}));
}

TEST(ChercheLuminance, ComputesLuminanceExactly) {
  // 0.299 x 100 + 0.587 x 100 + 0.114 x 100 is exactly 100, which a sum of
  // doubles would truncate to 99.
  EXPECT_EQ(apply({grey_rgb(100)}, [](auto& img) { filters::cherche_luminance(img, 100); })[0], grey_rgb(100));
  // Luminance 100 is below 101, so the pixel turns white.
  EXPECT_EQ(apply({grey_rgb(100)}, [](auto& img) { filters::cherche_luminance(img, 101); })[0], grey_rgb(255));
  // (299 x 200 + 587 x 10 + 114 x 50) div 1000 = 71
  EXPECT_EQ(apply({0xC80A32}, [](auto& img) { filters::cherche_luminance(img, 0); })[0], grey_rgb(71));
  // The luminance never exceeds 255, so a threshold of 300 always gives white.
  EXPECT_EQ(apply({kWhite}, [](auto& img) { filters::cherche_luminance(img, 300); })[0], grey_rgb(255));
  // Red 1 gives 299 div 1000 = 0, which is not below -5, so the pixel keeps 0.
  EXPECT_EQ(apply({0x010000}, [](auto& img) { filters::cherche_luminance(img, -5); })[0], grey_rgb(0));
}

TEST(ComposanteRgb, FlagsAreTestedAsSixteenBitValues) {
  auto run = [](int r, int g, int b) {
    return apply({0x112233}, [=](auto& img) { filters::composante_rgb(img, r, g, b); })[0];
  };
  EXPECT_EQ(run(1, 0, 0), 0x002233u);
  // -1 has nonzero low 16 bits and therefore clears green.
  EXPECT_EQ(run(0, -1, 0), 0x110033u);
  EXPECT_EQ(run(0, 0, 5), 0x112200u);
  EXPECT_EQ(run(0x10000, 0x20000, 0), 0x112233u);  // low halves are 0
}

TEST(ExactColourTests, OutOfRangeValuesNeverMatch) {
  EXPECT_EQ(apply({grey_rgb(7), 0x070708}, [](auto& img) { filters::detp(img, 7); }),
            (std::vector<Rgb>{kWhite, kBlack}));
  // 300 can never equal a byte.
  EXPECT_EQ(apply({grey_rgb(44)}, [](auto& img) { filters::detp(img, 44 + 256); })[0], kBlack);
  EXPECT_EQ(apply({0x102030, 0x102031}, [](auto& img) { filters::two_colors(img, 0x10, 0x20, 0x30); }),
            (std::vector<Rgb>{kWhite, kBlack}));
  EXPECT_EQ(apply({0x102030}, [](auto& img) { filters::two_colors(img, 0x10 + 256, 0x20, 0x30); })[0], kBlack);
}

TEST(ReplaceColor, WritesTheLowBytesOfTheNewColour) {
  // The new red 257 keeps its low byte 1, and the blue 0x303 keeps 3.
  EXPECT_EQ(
      apply({0x102030, 0x102031}, [](auto& img) { filters::replace_color(img, 0x10, 0x20, 0x30, 256 + 1, 2, 0x303); }),
      (std::vector<Rgb>{0x010203, 0x102031}));
}

TEST(Masque, AveragesEachChannel) {
  auto first = from_pixels(2, 1, {0x0A141E, kWhite});
  auto second = from_pixels(2, 1, {0x15283D, kBlack});
  ASSERT_TRUE(filters::masque(first, second));
  // (0x0A + 0x15) div 2 = 31 div 2 = 15 = 0x0F, and (255 + 0) div 2 = 127.
  EXPECT_EQ(pixels(first), (std::vector<Rgb>{0x0F1E2D, 0x7F7F7F}));
}

TEST(Masque, RefusesASecondPictureWithFewerPixels) {
  auto first = testimg::filled(3, 3, kWhite);
  auto second = testimg::filled(3, 2, kBlack);
  EXPECT_FALSE(filters::masque(first, second));
  EXPECT_EQ(pixels(first), std::vector<Rgb>(9, kWhite));
  // Pixel i of another width is the second picture's own pixel i.
  auto wide = from_pixels(4, 2, {0, 0, 0, 0, 0x020202, 0, 0, 0});
  auto narrow = testimg::filled(2, 2, 0x040404);
  ASSERT_TRUE(filters::masque(narrow, wide));
  // The result is 2 everywhere because narrow's pixels 0 .. 3 pair with wide's pixels 0 .. 3,
  // which are all 0: (4 + 0) div 2 = 2. Pairing by (x, y) would have given 3 on row 1.
  EXPECT_EQ(pixels(narrow), (std::vector<Rgb>{0x020202, 0x020202, 0x020202, 0x020202}));
}

TEST(Logarithme, FollowsTheStepsOfTheLogarithm) {
  // The output steps where b + 1 passes e^k, that is at b = 2, 7, 20, 54 and 148. Values 300, 400
  // and 500 wrap to 44, 144 and 244.
  const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {2, 100},  {6, 100},   {7, 200},   {19, 200},
                                       {20, 44}, {53, 44}, {54, 144}, {147, 144}, {148, 244}, {255, 244}};
  for (auto [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(apply({grey_rgb(in)}, filters::logarithme)[0], grey_rgb(out));
  }
  // Every byte agrees with 100 x floor(ln(b + 1)).
  for (int b = 0; b < 256; ++b) {
    // & 0xFF mirrors the wrap of the byte store.
    const int expected = (100 * static_cast<int>(std::floor(std::log(b + 1.0)))) & 0xFF;
    EXPECT_EQ(apply({grey_rgb(b)}, filters::logarithme)[0], grey_rgb(expected)) << b;
  }
}

TEST(Fonction, MapsBytesThroughTheTangent) {
  const int height = 3;
  std::vector<Rgb> values;
  // Blue and red carry v and green carries 255 - v. A height of 3 makes the offset cos 3.
  for (int v = 0; v < 256; ++v) values.push_back((Rgb(v) << 16) | (Rgb(255 - v) << 8) | Rgb(v));
  auto img = from_pixels(256, height, values);
  filters::fonction(img);
  const double c = std::cos(3.0);
  auto map = [](double x) { return static_cast<Rgb>(std::llabs(static_cast<long long>(x)) & 0xFF); };
  for (int v = 0; v < 256; ++v) {
    SCOPED_TRACE(v);
    const dib::Bgr p = img.get(v, 0);
    // Blue uses the offset 1 rather than cos(height).
    EXPECT_EQ(p.b, map(1 + 128 * std::tan(double(v))));
    EXPECT_EQ(p.g, map(c + 128 * std::tan(double(255 - v))));
    EXPECT_EQ(p.r, map(c + 128 * std::tan(double(v))));
  }
}

// The convolution written out plainly, on pixel indices, for comparison.
std::vector<int> reference_convolution(const std::vector<int>& g, int w, const int* k, long long divisor) {
  const long long n = static_cast<long long>(g.size());
  std::vector<int> out(g.size(), 0);
  for (long long i = w + 1; i <= n - w - 2; ++i) {
    // The 1LL factors make each product 64-bit, so INT_MAX weights do not overflow.
    const long long s = k[0] * 1LL * g[i + w - 1] + k[1] * 1LL * g[i + w] + k[2] * 1LL * g[i + w + 1] +
                        k[3] * 1LL * g[i - 1] + k[4] * 1LL * g[i] + k[5] * 1LL * g[i + 1] + k[6] * 1LL * g[i - w - 1] +
                        k[7] * 1LL * g[i - w] + k[8] * 1LL * g[i - w + 1];
    long long q = s / divisor;
    q = q < 0 ? -q : q;
    out[i] = static_cast<int>(q > 255 ? 255 : q);
  }
  return out;
}

std::vector<int> greys(const dib::PackedDib& img) {
  std::vector<int> g;
  for (Rgb c : pixels(img)) g.push_back((int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF)) / 3);
  return g;
}

TEST(Filtre, IdentityKernelKeepsGreyButBlackensTheBorderPixels) {
  const int k[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  // A divisor of -1 makes every quotient negative, and the absolute value restores it.
  for (int divisor : {1, -1}) {
    SCOPED_TRACE(divisor);
    auto img = testimg::random(7, 5, 3);
    const std::vector<int> g = greys(img);
    ASSERT_TRUE(filters::filtre(img, k, divisor));
    const auto out = pixels(img);
    const int n = 35, w = 7;
    for (int i = 0; i < n; ++i) {
      // With w = 7 and n = 35, computed pixels are 8 .. 27. Pixels 0 .. 7 and 28 .. 34 stay 0.
      const bool border = i < w + 1 || i >= n - w - 1;
      EXPECT_EQ(out[i], border ? kBlack : grey_rgb(g[i])) << "pixel " << i;
    }
  }
}

TEST(Filtre, LeftNeighbourOfColumnZeroIsTheLastPixelOfTheRowBelow) {
  const int k[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0};
  auto img = testimg::random(5, 4, 11);
  const std::vector<int> g = greys(img);
  ASSERT_TRUE(filters::filtre(img, k, 1));
  // Pixel 10 is column 0 of row 2; its left neighbour is pixel 9, the last
  // pixel of row 1.
  EXPECT_EQ(pixels(img)[10], grey_rgb(g[9]));
}

TEST(Filtre, MatchesThePlainConvolutionForAnyKernel) {
  const int kernels[][9] = {{1, 2, 1, 2, 4, 2, 1, 2, 1},
                            {-1, -1, -1, -1, 8, -1, -1, -1, -1},
                            {3, -5, 7, 0, 2, -9, 4, 1, -2},
                            {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                            {INT_MIN, 0, 0, 0, 0, 0, 0, 0, 1}};
  // Extreme kernels and divisors exercise the 64-bit sums and the clamp to 255.
  const int divisors[] = {1, 3, -7, 16, INT_MAX, INT_MIN};
  for (const auto& k : kernels) {
    for (int divisor : divisors) {
      SCOPED_TRACE(testing::Message() << "kernel " << k[0] << "," << k[1] << "... divisor " << divisor);
      // 70 x 60 pixels: large enough for small kernels to use the quotient table.
      auto img = testimg::random(70, 60, static_cast<std::uint32_t>(k[2]) + static_cast<std::uint32_t>(divisor));
      const auto expected = reference_convolution(greys(img), 70, k, divisor);
      ASSERT_TRUE(filters::filtre(img, k, divisor));
      const auto out = pixels(img);
      for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], grey_rgb(expected[i])) << "pixel " << i;
    }
  }
}

TEST(Filtre, RefusesZeroDivisorAndNullKernel) {
  const int k[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  auto img = testimg::filled(4, 4, 0x404040);
  EXPECT_FALSE(filters::filtre(img, k, 0));
  EXPECT_FALSE(filters::filtre(img, nullptr, 1));
  EXPECT_FALSE(filters::filtre_ex(img, k, 0));
  EXPECT_FALSE(filters::filtre_couleur(img, k, 0));
  EXPECT_FALSE(filters::filtre_couleur(img, nullptr, 1));
  EXPECT_EQ(pixels(img), std::vector<Rgb>(16, 0x404040));
}

TEST(FiltreEx, OuterColumnsReadAsWhite) {
  const int k[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  auto img = testimg::filled(6, 4, kBlack);
  ASSERT_TRUE(filters::filtre_ex(img, k, 1));
  const auto out = pixels(img);
  // Computed pixels are 7 .. 16: columns 0, 1, 4, 5 white, 2 and 3 black.
  for (int i = 7; i <= 16; ++i) {
    const int x = i % 6;
    EXPECT_EQ(out[i], (x < 2 || x > 3) ? kWhite : kBlack) << "pixel " << i;
  }
  // Pixels 6 and 17 lie outside the computed range 7 .. 16 and are therefore black.
  EXPECT_EQ(out[6], kBlack);
  EXPECT_EQ(out[17], kBlack);
}

TEST(FiltreCouleur, ComputesOnlyTheInnerRangeOfEachChannel) {
  // Kernel: the right-hand neighbour. w = 10, n = 80: pixels 33 .. 46 only.
  const int k[9] = {0, 0, 0, 0, 0, 1, 0, 0, 0};
  auto img = testimg::random(10, 8, 5);
  const auto before = pixels(img);
  ASSERT_TRUE(filters::filtre_couleur(img, k, 1));
  const auto after = pixels(img);
  for (int i = 0; i < 80; ++i) {
    // 33 = 3 x (10 + 1) and 47 = 80 - 33. The pixels computed take their right neighbour's colour.
    const bool computed = i >= 33 && i < 47;
    EXPECT_EQ(after[i], computed ? before[i + 1] : before[i]) << "pixel " << i;
  }
}

TEST(FiltreCouleur, PhotoSizedRangeIsPixels1779To291852) {
  const int k[9] = {0, 0, 0, 0, 2, 0, 0, 0, 0};
  auto img = testimg::filled(592, 496, 0x102030);
  ASSERT_TRUE(filters::filtre_couleur(img, k, 1));
  const auto out = pixels(img);
  EXPECT_EQ(out[1778], 0x102030u);
  // 3 x (592 + 1) = 1779 and 592 x 496 - 1779 = 291853. The identity weight 2 doubles each
  // channel.
  EXPECT_EQ(out[1779], 0x204060u);
  EXPECT_EQ(out[291852], 0x204060u);
  EXPECT_EQ(out[291853], 0x102030u);
}

TEST(Gradient, UniformPictureKeepsItsGreyInsideAndTheLastThreePixels) {
  // The operator's weights add up to 1, so a uniform grey g gives g at the
  // computed pixels (6 .. 13 for w = 5, n = 20); the others are 0 but the
  // last three, which keep their colour.
  auto img = testimg::filled(5, 4, 0x7B7B7B);
  filters::gradient(img);
  const auto out = pixels(img);
  for (int i = 0; i < 20; ++i) {
    // Pixels 14 .. 16 are written with 0 because they lie outside the computed range but below n -
    // 3.
    const Rgb expected = i >= 17 ? 0x7B7B7Bu : (i >= 6 && i <= 13) ? 0x7B7B7Bu : kBlack;
    EXPECT_EQ(out[i], expected) << "pixel " << i;
  }
}

TEST(Gradient, MatchesItsKernel) {
  const int k[9] = {-1, -2, 0, 0, 0, 1, -1, 2, 2};
  auto img = testimg::random(9, 7, 21);
  const auto before = pixels(img);
  const auto expected = reference_convolution(greys(img), 9, k, 1);
  filters::gradient(img);
  const auto out = pixels(img);
  // 60 = 63 - 3: the last three pixels are not written.
  for (int i = 0; i < 63; ++i) EXPECT_EQ(out[i], i < 60 ? grey_rgb(expected[i]) : before[i]) << "pixel " << i;
}

TEST(PixelAddressing, PaddedRowsAreFollowedForEveryWidth) {
  // A 5-pixel row has one byte of padding; the second row must still be read
  // and written at its own place.
  auto img = from_pixels(5, 2, {kWhite, kWhite, kWhite, kWhite, kWhite, kBlack, kWhite, kBlack, kWhite, kBlack});
  filters::clean_image(img);
  EXPECT_EQ(pixels(img), (std::vector<Rgb>{0xFEFEF7, 0xFEFEF7, 0xFEFEF7, 0xFEFEF7, 0xFEFEF7, 0x050505, 0xFEFEF7,
                                           0x050505, 0xFEFEF7, 0x050505}));
  // row(1)[-1] is the byte just before row 1, which is the padding byte at the end of row 0.
  EXPECT_EQ(img.row(1)[-1], 0) << "padding byte untouched";
}

}  // namespace
