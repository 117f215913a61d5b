/*
 * Registers each operation as a "<name>/filter" benchmark, with an optional "<name>/opencv"
 * partner and one "copy/floor" benchmark, then runs them all with manual timing and prints a
 * comparison table. add() and set_floor() must be called before run(), because run() executes
 * whatever is registered and the summary walks entries(). Collector records one time per benchmark
 * name as the reports arrive. summary() then divides each filter time by its OpenCV partner and by
 * the floor, and adds the times read from an optional exports file.
 */
#include "benchmarks/pair_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <opencv2/core.hpp>
#include <sstream>
#include <utility>
#include <vector>

namespace pairbench {
namespace {

struct Entry {
  std::string name;
  Budget budget;
};

// A function-local static, constructed on first use, so it already exists whenever add() is first
// called.
std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}

constexpr const char* kFloor = "copy";

// prepare() runs outside the measured span. ClobberMemory on both sides of run() forces its writes
// to count before t1 is read. Through UseManualTime, that span becomes the iteration's time.
void timed(benchmark::State& state, const Side& side) {
  for (auto _ : state) {
    if (side.prepare) side.prepare();
    benchmark::ClobberMemory();
    const auto t0 = std::chrono::steady_clock::now();
    side.run();
    benchmark::ClobberMemory();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}

void register_side(const std::string& name, Side side) {
  benchmark::RegisterBenchmark(name.c_str(), [side](benchmark::State& s) { timed(s, side); })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

// Keeps the medians (or the single runs, without repetitions) per name.
class Collector : public benchmark::ConsoleReporter {
 public:
  // Error runs, and every aggregate except the median, are dropped from both the console and the
  // stored times.
  void ReportRuns(const std::vector<Run>& runs) override {
    // Shown as they come: single runs, and of the aggregates the medians.
    std::vector<Run> shown;
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!median && r.run_type != Run::RT_Iteration) continue;
      shown.push_back(r);
      // Converted to microseconds from the run's own unit, so 2.5 in milliseconds gives 2500.
      const double us = r.GetAdjustedRealTime() * to_micro(r.time_unit);
      auto& slot = times_[r.run_name.function_name];
      if (median) {
        slot.median = us;
      } else {
        slot.runs.push_back(us);
      }
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // The median of a name's runs; negative when it did not run.
  double time(const std::string& name) const {
    const auto it = times_.find(name);
    if (it == times_.end()) return -1;
    // A median aggregate wins. Otherwise the result is the middle of the sorted single runs, the
    // upper one for an even count: runs 1, 2, 3, 4 give 3.
    if (it->second.median >= 0) return it->second.median;
    std::vector<double> v = it->second.runs;
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }

 private:
  static double to_micro(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-3;
      case benchmark::kMicrosecond:
        return 1.0;
      case benchmark::kMillisecond:
        return 1e3;
      default:
        return 1e6;
    }
  }
  struct Times {
    double median = -1;
    std::vector<double> runs;
  };
  std::map<std::string, Times> times_;
};

constexpr const char* kOverhead = "overhead: ";

// The exports file: each operation's export, and apart, in file order, the
// parts of an export's overhead ("overhead: <part>" lines).
struct ExportTimes {
  std::map<std::string, double> operations;
  std::vector<std::pair<std::string, double>> overhead;
};

ExportTimes read_exports(const std::string& file) {
  ExportTimes t;
  std::ifstream in(file);
  std::string line;
  const std::size_t prefix = std::strlen(kOverhead);
  // Each line is split at its first comma. A line without a comma, or with a number that will not
  // parse, is skipped, and a missing file yields nothing.
  while (std::getline(in, line)) {
    const auto comma = line.find(',');
    if (comma == std::string::npos) continue;
    double us = 0;
    try {
      // stod skips leading spaces and stops at trailing text, so "12.5 us" reads as 12.5.
      us = std::stod(line.substr(comma + 1));
    } catch (...) {
      continue;
    }
    const std::string name = line.substr(0, comma);
    if (name.compare(0, prefix, kOverhead) == 0) {
      t.overhead.emplace_back(name.substr(prefix), us);
    } else {
      // When an operation name repeats, its last line wins.
      t.operations[name] = us;
    }
  }
  return t;
}

std::string cell(double v, const char* format) {
  if (v < 0) return "-";
  char b[32];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

void summary(const Collector& c, const ExportTimes& times) {
  const auto& exports = times.operations;
  const double floor = c.time(std::string(kFloor) + "/floor");
  std::printf("\nSummary: medians in microseconds, one thread; copy of the photo: %s us\n",
              cell(floor, "%.1f").c_str());
  std::printf("%-20s %10s %10s %7s %7s %10s  %s\n", "operation", "filter", "opencv", "ratio", "copies",
              exports.empty() ? "" : "export", "verdict");
  int failures = 0;
  for (const Entry& e : entries()) {
    const double ours = c.time(e.name + "/filter");
    // An entry whose filter side did not run, for example one excluded by --benchmark_filter, gets
    // no row.
    if (ours < 0) continue;
    const double theirs = c.time(e.name + "/opencv");
    // An absent partner or floor gives -1, which prints as "-" and never fails. With ours at 300,
    // OpenCV at 250 and a floor of 20, the ratio is 1.20 (slower) and copies is 15, which is over
    // budget for kTenCopies.
    const double ratio = theirs > 0 ? ours / theirs : -1;
    const double copies = floor > 0 ? ours / floor : -1;
    std::string verdict;
    if (ratio > 1.0) verdict = "slower than OpenCV";
    if (e.budget == Budget::kTenCopies && copies > 10.0)
      verdict += verdict.empty() ? "over 10 copies" : ", over 10 copies";
    if (verdict.empty()) {
      verdict = "ok";
    } else {
      // An entry with any verdict counts once, however many reasons it has.
      ++failures;
    }
    const auto ex = exports.find(e.name);
    std::printf("%-20s %10s %10s %7s %7s %10s  %s\n", e.name.c_str(), cell(ours, "%.1f").c_str(),
                cell(theirs, "%.1f").c_str(), cell(ratio, "%.2f").c_str(), cell(copies, "%.1f").c_str(),
                ex == exports.end() ? "" : cell(ex->second, "%.1f").c_str(), verdict.c_str());
  }
  std::printf("%d operation(s) over budget\n", failures);
  if (times.overhead.empty()) return;
  std::printf(
      "\nexport: the export's full time as a host calls it, under wine = the bitmap conversions\n"
      "(GetDIBits of the caller's bitmap; CreateDIBitmap of the result, which allocates and first\n"
      "touches the new bitmap's memory) + the allocation of the per-call work block and the first\n"
      "touch of its pages + the core (filter).\n"
      "Its parts on the photo, medians per call in the same rounds as the exports:\n");
  for (const auto& [part, us] : times.overhead) std::printf("  %-58s %10.1f\n", part.c_str(), us);
}

}  // namespace

void add(const std::string& name, Budget budget, Side ours, Side theirs) {
  entries().push_back({name, budget});
  register_side(name + "/filter", std::move(ours));
  // The entry is recorded even without an OpenCV side, and its OpenCV column then shows "-".
  if (theirs.run) register_side(name + "/opencv", std::move(theirs));
}

void set_floor(Side copy) { register_side(std::string(kFloor) + "/floor", std::move(copy)); }

int run(int argc, char** argv) {
  cv::setNumThreads(1);
  std::vector<char*> args;
  std::string exports_file;
  bool repetitions = false, interleaving = false;
  for (int k = 0; k < argc; ++k) {
    // --exports= is removed before the library sees the arguments, which would otherwise reject
    // it.
    if (std::strncmp(argv[k], "--exports=", 10) == 0) {
      exports_file = argv[k] + 10;
      continue;
    }
    repetitions |= std::strncmp(argv[k], "--benchmark_repetitions", 23) == 0;
    interleaving |= std::strncmp(argv[k], "--benchmark_enable_random_interleaving", 38) == 0;
    args.push_back(argv[k]);
  }
  // These are writable static arrays because Initialize takes char**. Each default applies only
  // when the caller gave no flag of that name, and aggregates-only is added only alongside the
  // default repetitions.
  static char kRepetitions[] = "--benchmark_repetitions=5";
  static char kInterleaving[] = "--benchmark_enable_random_interleaving=true";
  static char kAggregates[] = "--benchmark_report_aggregates_only=true";
  if (!repetitions) {
    args.push_back(kRepetitions);
    args.push_back(kAggregates);
  }
  if (!interleaving) args.push_back(kInterleaving);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  // Initialize removes the flags it knows, and anything left beyond the program name ends the run
  // with 1.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  summary(collector, exports_file.empty() ? ExportTimes{} : read_exports(exports_file));
  return 0;
}

}  // namespace pairbench
