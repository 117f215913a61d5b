#include "common/packed_dib.h"

#include <exception>

namespace dib {

std::optional<PackedDib> PackedDib::create(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  try {
    return PackedDib(width, height);
  } catch (const std::exception&) {  // bad_alloc, or length_error on 32-bit
    return std::nullopt;
  }
}

PackedDib::PackedDib(int width, int height)
    : width_(width),
      height_(height),
      stride_(row_stride(width)),
      bytes_(kInfoHeaderSize + row_stride(width) * static_cast<std::size_t>(height), 0) {
  // Sides are at most 32767, so the size (under 3.3 GB) cannot overflow
  // size_t even on i686, where the allocation itself fails instead.
  std::uint8_t* h = bytes_.data();
  write_u32(h + 0, kInfoHeaderSize);
  write_u32(h + 4, static_cast<std::uint32_t>(width));
  write_u32(h + 8, static_cast<std::uint32_t>(height));
  write_u16(h + 12, 1);   // planes
  write_u16(h + 14, 24);  // bits per pixel
  // compression BI_RGB (0) and the remaining fields stay 0
}

}  // namespace dib
