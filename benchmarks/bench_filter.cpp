// filter.dll's operations beside OpenCV, like for like, in one run; see
// pair_bench.h for how they are timed and summed up. "--sse2" runs our
// side on the SSE2 loops even where the processor has AVX2.
#include <cstring>
#include <optional>

#include "benchmarks/filter_bench.h"
#include "benchmarks/pair_bench.h"
#include "imagefilters/simd_level.h"

int main(int argc, char** argv) {
  std::optional<filters::simd::ScopedLevel> level;
  int kept = 0;
  for (int k = 0; k < argc; ++k) {
    if (std::strcmp(argv[k], "--sse2") == 0) {
      level.emplace(filters::simd::Level::kSse2);
    } else {
      argv[kept++] = argv[k];
    }
  }
  filterbench::register_point_ops();
  filterbench::register_regions();
  return pairbench::run(kept, argv);
}
