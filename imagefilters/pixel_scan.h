// Fast searches along a row of packed 24-bit pixels. Marker pixels (pure
// black, pure white, a blue byte of 255 or 128) are rare in a photo, so the
// operations that look for them skip ahead sixteen bytes at a time and look
// at a pixel only where one of its bytes has the searched value.
//
// Rows are given as byte ranges whose first byte starts a pixel; results
// are pixel addresses, or end when nothing is found.
#pragma once

#include <cstdint>

namespace filters::scan {

// The first byte equal to value in [begin, end), or end.
const std::uint8_t* find_byte(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

// The last byte equal to value in [begin, end), or end.
const std::uint8_t* find_last_byte(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

// The first pixel of [begin, end) whose three bytes all equal value.
const std::uint8_t* find_pixel(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

// The last such pixel, or end.
const std::uint8_t* find_last_pixel(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

// The first pixel of [begin, end) whose blue (first) byte equals value.
const std::uint8_t* find_blue(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

// The first pixel of [begin, end) whose blue byte differs from value.
const std::uint8_t* find_blue_not(const std::uint8_t* begin, const std::uint8_t* end, std::uint8_t value);

}  // namespace filters::scan
