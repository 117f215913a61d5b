// Our operations timed beside OpenCV doing the same work on the same
// picture, one thread, in one run: "<operation>/filter" and
// "<operation>/opencv", plus "copy/floor", a memcpy of the photo, as the
// unit a point operation is measured in. Each iteration first restores its
// pictures untimed, then times the operation alone. Repetitions run
// interleaved in random order; the summary at the end gives the median of
// each side, their ratio and the operation's time in photo copies.
#pragma once

#include <functional>
#include <string>

namespace pairbench {

using Work = std::function<void()>;

enum class Budget {
  kOpenCv,     // at or below OpenCV's time
  kTenCopies,  // a point operation: also within ten copies of the photo
};

struct Side {
  Work prepare;  // untimed, before each iteration
  Work run;      // timed
};

// Registers one operation and its OpenCV counterpart; theirs.run may be
// empty when OpenCV has nothing comparable.
void add(const std::string& name, Budget budget, Side ours, Side theirs);

// The floor: copying the photo once.
void set_floor(Side copy);

// Runs every registered benchmark and prints the summary. Defaults to five
// interleaved repetitions; "--exports=FILE" adds a column read from FILE,
// lines "<operation>,<microseconds>": each export's full time as a host
// calls it (bitmap conversions, per-call work block, core). Its lines
// "overhead: <part>,<microseconds>", the parts of that time apart from the
// core, are listed under the table.
int run(int argc, char** argv);

}  // namespace pairbench
