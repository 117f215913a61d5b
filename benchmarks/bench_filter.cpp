// filter.dll's operations beside OpenCV, like for like, in one run; see
// pair_bench.h for how they are timed and summed up.
#include "benchmarks/filter_bench.h"
#include "benchmarks/pair_bench.h"

int main(int argc, char** argv) {
  filterbench::register_point_ops();
  filterbench::register_regions();
  return pairbench::run(argc, argv);
}
