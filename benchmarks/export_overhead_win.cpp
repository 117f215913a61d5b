#include "benchmarks/export_overhead_win.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "benchmarks/filter_pictures.h"
#include "common/packed_dib.h"
#include "common/win/bitmap_dib.h"
#include "common/win/handles.h"

namespace filterbench {
namespace {

// Keeps the allocations below from being optimised away.
void* volatile sink;

}  // namespace

std::vector<TimedCall> export_overhead(HBITMAP photo) {
  // A block like an export's, touched once here, so that the conversions
  // are timed without the allocation. Names hold no comma: the lines are
  // "<name>,<microseconds>".
  auto held = std::make_shared<dib::PackedDib>(*dib::PackedDib::create(kW, kH));
  auto copy = std::make_shared<dib::PackedDib>(*held);
  const std::size_t bytes = held->bytes().size();
  return {
      {"overhead: conversions (GetDIBits + CreateDIBitmap)",
       [photo, held] {
         win::read_packed_rows(photo, *held);
         win::make_bitmap(*held);
       },
       {}},
      {"overhead:   GetDIBits (query + rows) alone", [photo, held] { win::read_packed_rows(photo, *held); }, {}},
      {"overhead:   CreateDIBitmap alone", [held] { win::make_bitmap(*held); }, {}},
      {"overhead:   in each of the two: screen DC got and released", [] { win::ScreenDc screen; }, {}},
      {"overhead: work block of " + std::to_string(bytes) + " bytes allocated and freed (untouched)",
       [bytes] {
         void* p = std::malloc(bytes);
         sink = p;
         std::free(p);
       },
       {}},
      // Zeroed on allocation, so every page is touched.
      {"overhead: work block allocated + first touch (as an export)",
       [] { sink = dib::PackedDib::create(kW, kH)->pixels(); },
       {}},
      {"overhead: copy of the photo (the floor)",
       [held, copy] {
         std::memcpy(copy->pixels(), held->pixels(), held->pixel_bytes());
         sink = copy->pixels();
       },
       {}},
  };
}

}  // namespace filterbench
