// The shape of the exports that measure a lens: read the caller's bitmap,
// measure and dot a copy, write the measured radii to a file, return the
// dotted copy. A file that cannot be read or written shows the export's box
// and gives null; the caller's process always goes on.
#pragma once

#include <windows.h>

#include "common/guard.h"
#include "common/win/bitmap_dib.h"
#include "common/win/message_box.h"

namespace tracol {

// work(image) dots the image and writes the file; false when a file failed.
template <class Work>
HBITMAP dotted_picture(HBITMAP picture, const char* failure_text, Work work) noexcept {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    auto image = win::read_packed_dib(picture);
    if (!image) return nullptr;
    if (!work(*image)) {
      win::message_box(failure_text);
      return nullptr;
    }
    return win::make_bitmap(*image).release();
  });
}

}  // namespace tracol
