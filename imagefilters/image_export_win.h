// The common shape of the filter library's image exports: read the caller's
// bitmap into a packed image, work on it, hand back a new bitmap. The
// caller's handle is never changed; any failure, thrown or not, gives null.
#pragma once

#include <windows.h>

#include <type_traits>

#include "common/guard.h"
#include "common/win/bitmap_dib.h"

namespace filters {

// op(image) works in place; it may return false to refuse the image.
template <class Op>
HBITMAP transform(HBITMAP source, Op op) noexcept {
  return guard::guarded<HBITMAP>(nullptr, [&]() -> HBITMAP {
    auto image = win::read_packed_dib(source);
    if (!image) return nullptr;
    if constexpr (std::is_same_v<decltype(op(*image)), bool>) {
      if (!op(*image)) return nullptr;
    } else {
      op(*image);
    }
    return win::make_bitmap(*image).release();
  });
}

// For exports that only measure: op(image) reads the picture; nothing is
// done when it cannot be read.
template <class Op>
void measure(HBITMAP source, Op op) noexcept {
  guard::guarded_void([&] {
    auto image = win::read_packed_dib(source);
    if (image) op(static_cast<const dib::PackedDib&>(*image));
  });
}

}  // namespace filters
