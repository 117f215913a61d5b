// Tracing one lens of a 592x496 photo into 1024 radii, as GaucheOrrkim
// does it (without the files): the traced outline, a photo-like background,
// and a picture that is white all over (every pixel a candidate).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/packed_dib.h"
#include "lenscontour/contour72.h"
#include "lenscontour/contour_trace.h"

namespace {

constexpr int kWidth = 592, kHeight = 496;

// A photo-like background (never pure white) with two lens outlines drawn
// in white, the left lens on the right around (440, 250).
dib::PackedDib traced_photo() {
  auto img = *dib::PackedDib::create(kWidth, kHeight);
  std::mt19937 rng(1);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto v = static_cast<std::uint8_t>(rng() % 250);
      img.set(x, y, {v, static_cast<std::uint8_t>(v / 2), static_cast<std::uint8_t>(255 - v)});
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double left = std::hypot((x - 440) / 1.3, y - 250), right = std::hypot((x - 150) / 1.3, y - 250);
      if (std::fabs(left - 100) < 0.6 || std::fabs(right - 100) < 0.6) img.set(x, y, {255, 255, 255});
    }
  }
  return img;
}

void BM_TraceLeftLens(benchmark::State& state) {
  const auto photo = traced_photo();
  for (auto _ : state) {
    auto picture = photo;
    auto radii = contour::trace_lens(picture, contour::Lens::left, 440, 250, 295);
    contour::dot_traced(picture, 440, 250, radii);
    contour::to_hundredths(radii.data(), 0.1f);
    benchmark::DoNotOptimize(radii.data());
  }
}
BENCHMARK(BM_TraceLeftLens)->Unit(benchmark::kMillisecond);

void BM_TraceAllWhite(benchmark::State& state) {
  auto white = *dib::PackedDib::create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) white.set(x, y, {255, 255, 255});
  for (auto _ : state) {
    auto radii = contour::trace_lens(white, contour::Lens::left, 440, 250, 295);
    benchmark::DoNotOptimize(radii.data());
  }
}
BENCHMARK(BM_TraceAllWhite)->Unit(benchmark::kMillisecond);

void BM_Detect72(benchmark::State& state) {
  const auto photo = traced_photo();
  for (auto _ : state) {
    auto radii = contour::detect(photo, contour::Detection::lens, 440, 250);
    benchmark::DoNotOptimize(radii.data());
  }
}
BENCHMARK(BM_Detect72)->Unit(benchmark::kMillisecond);

}  // namespace
