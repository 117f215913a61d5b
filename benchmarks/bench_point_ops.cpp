// The filter library's per-pixel operations and 3x3 filters on one photo
// (592 x 496). Each iteration copies the photo first, as every export works
// on its own copy; BM_CopyPhoto gives that share.
#include <benchmark/benchmark.h>

#include "imagefilters/point_ops.h"
#include "tests/support/test_images.h"

namespace {

// Built on first call as a function-local static from a random 592 x 496 picture with seed 7, then
// given black pixels on a diagonal at every 7th column; the benchmarks copy it and never rebuild
// it.
const dib::PackedDib& photo() {
  static const dib::PackedDib p = [] {
    auto img = testimg::random(592, 496, 7);
    // Rows wrap at 496, so column 504 gets its black pixel in row 8.
    for (int x = 0; x < 592; x += 7) img.set(x, x % 496, {0, 0, 0});
    return img;
  }();
  return p;
}

// The copy at the top of each iteration is inside the timing, so every result includes it.
// DoNotOptimize on the pixels keeps the operation's writes from being discarded.
template <class Op>
void run(benchmark::State& state, Op op) {
  for (auto _ : state) {
    dib::PackedDib img = photo();
    op(img);
    benchmark::DoNotOptimize(img.pixels());
  }
  // Items are pixels: each iteration counts 592 x 496 = 293,632.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(photo().pixel_count()));
}

// The weights sum to 16, the divisor the filtre calls are given, so a flat area keeps its value:
// 16 v / 16 = v.
const int kSmooth[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};

// No operation at all, so this times the copy alone and gives the share to subtract from the
// others.
void BM_CopyPhoto(benchmark::State& s) { run(s, [](dib::PackedDib&) {}); }
void BM_CleanImage(benchmark::State& s) { run(s, filters::clean_image); }
void BM_NegativeImage(benchmark::State& s) { run(s, filters::negative_image); }
void BM_BlackAndWhite(benchmark::State& s) { run(s, [](auto& i) { filters::black_and_white(i, 1); }); }
void BM_NiveauxDeGris(benchmark::State& s) { run(s, filters::niveaux_de_gris); }
void BM_TraiteVerre(benchmark::State& s) {
  // Two ints per pixel, 587,264 in all, allocated once outside the timing and reused by every
  // iteration.
  static std::vector<int> pairs(2 * 592 * 496);
  run(s, [](auto& i) { filters::traite_verre(i, pairs.data()); });
}
void BM_HistoGris(benchmark::State& s) {
  // The histogram arrays live across iterations and are never read afterwards.
  int h[256];
  run(s, [&](auto& i) { filters::histo_gris(i, h); });
}
void BM_HistoColors(benchmark::State& s) {
  int r[256], g[256], b[256];
  run(s, [&](auto& i) { filters::histo_colors(i, r, g, b); });
}
void BM_PrepareMasque(benchmark::State& s) { run(s, filters::prepare_masque); }
void BM_ChercheLuminance(benchmark::State& s) { run(s, [](auto& i) { filters::cherche_luminance(i, 40); }); }
void BM_ComposanteRGB(benchmark::State& s) { run(s, [](auto& i) { filters::composante_rgb(i, 1, 0, 1); }); }
void BM_Detp(benchmark::State& s) { run(s, [](auto& i) { filters::detp(i, 5); }); }
void BM_TwoColors(benchmark::State& s) { run(s, [](auto& i) { filters::two_colors(i, 1, 2, 3); }); }
void BM_ReplaceColor(benchmark::State& s) { run(s, [](auto& i) { filters::replace_color(i, 0, 0, 0, 5, 5, 5); }); }
void BM_Masque(benchmark::State& s) {
  // A second random picture with seed 9, built on this benchmark's first run before its timed loop
  // starts.
  static const dib::PackedDib second = testimg::random(592, 496, 9);
  run(s, [](auto& i) { filters::masque(i, second); });
}
void BM_Logarithme(benchmark::State& s) { run(s, filters::logarithme); }
void BM_Fonction(benchmark::State& s) { run(s, filters::fonction); }
void BM_Filtre(benchmark::State& s) { run(s, [](auto& i) { filters::filtre(i, kSmooth, 16); }); }
void BM_FiltreEx(benchmark::State& s) { run(s, [](auto& i) { filters::filtre_ex(i, kSmooth, 16); }); }
void BM_FiltreCouleur(benchmark::State& s) { run(s, [](auto& i) { filters::filtre_couleur(i, kSmooth, 16); }); }
void BM_Gradient(benchmark::State& s) { run(s, filters::gradient); }

}  // namespace

BENCHMARK(BM_CopyPhoto);
BENCHMARK(BM_CleanImage);
BENCHMARK(BM_NegativeImage);
BENCHMARK(BM_BlackAndWhite);
BENCHMARK(BM_NiveauxDeGris);
BENCHMARK(BM_TraiteVerre);
BENCHMARK(BM_HistoGris);
BENCHMARK(BM_HistoColors);
BENCHMARK(BM_PrepareMasque);
BENCHMARK(BM_ChercheLuminance);
BENCHMARK(BM_ComposanteRGB);
BENCHMARK(BM_Detp);
BENCHMARK(BM_TwoColors);
BENCHMARK(BM_ReplaceColor);
BENCHMARK(BM_Masque);
BENCHMARK(BM_Logarithme);
BENCHMARK(BM_Fonction);
BENCHMARK(BM_Filtre);
BENCHMARK(BM_FiltreEx);
BENCHMARK(BM_FiltreCouleur);
BENCHMARK(BM_Gradient);
