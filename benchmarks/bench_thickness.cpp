// One call of CalculPoidsVerreCavVex without its clipboard: sixteen lens
// volumes (eight convex designs, both eyes) over a frame outline of 200
// points, each reading its coefficient file and sampling 900 grid points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/thickness/gbv_fixture.h"
#include "tests/thickness/work_folder.h"
#include "thickness/weight_calls.h"

namespace {

const char* const kNames[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
                              "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};

// A rounded frame outline of 200 points, 100 x 70 photo units (28 x 20 mm)
// around eye 1's centre (250, 300), then 18 densities.
galbex::CalcFields outline_fields(int points) {
  std::vector<double> v(static_cast<std::size_t>(2 * (points + 1)), 0.0);
  for (int k = 0; k < points; ++k) {
    const double a = 2 * 3.14159265358979 * k / points;
    v[static_cast<std::size_t>(k)] = 250 - 70 * std::sin(a) * (1 + 0.08 * std::cos(2 * a));
    v[static_cast<std::size_t>(points + 1 + k)] = 300 + 100 * std::cos(a);
  }
  for (int d = 0; d < 18; ++d) v.push_back(1.2 + 0.1 * d);
  return galbex::CalcFields(v);
}

void BM_CompareWeights200Points(benchmark::State& state) {
  gbvtest::WorkFolder folder;
  for (int i = 0; i < 16; ++i) {
    gbvtest::Design d = gbvtest::hand_design();
    d.positive[0] += i;
    d.middle[0] += i;
    d.negative[0] += i;
    folder.write_design(kNames[i], d);
  }
  const int points = 200;
  const galbex::CalcFields fields = outline_fields(points);
  galbex::WeightArgs args;
  args.count = points + 1;
  args.lens_code = "CVP";
  args.unit = "GRAMME";
  args.centre_h = 400;
  args.offset[0] = 100;
  args.offset[1] = 90;
  args.centre_v[0] = 250;
  args.centre_v[1] = 252;
  // Sphere -2, cylinder 0.5: blended middle and negative models.
  for (auto& eye : args.eye) eye = {"65", "-2", "0.5", "30"};
  for (int i = 0; i < 16; ++i) args.designs[i] = kNames[i];
  const galbex::ShowMessage show = [](const std::string&, const char*) {};
  for (auto _ : state) {
    std::optional<std::string> result = galbex::CompareWeights(args, fields, show);
    if (!result) state.SkipWithError("no result");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CompareWeights200Points)->Unit(benchmark::kMillisecond);

}  // namespace
