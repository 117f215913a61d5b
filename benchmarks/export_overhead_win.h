// What an image export of filter.dll spends beside its core, each part timed
// on its own on the photo, in the same rounds as the exports: the bitmap
// conversions into and out of a block already touched (together, each
// alone, and the screen's device context each of them gets), the
// allocation of the per-call work block with and without the first touch
// of its pages, and a plain copy of the photo as the floor.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace filterbench {

// One timed entry of the exports' benchmark: its name as printed, one call,
// and the time per call of each round.
struct TimedCall {
  std::string name;
  std::function<void()> call;
  std::vector<double> rounds;
};

// The parts, named "overhead: <part>"; `photo` is the photo's bitmap.
std::vector<TimedCall> export_overhead(HBITMAP photo);

}  // namespace filterbench
