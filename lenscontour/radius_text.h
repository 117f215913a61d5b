// The delta-coded radius text of job and shape files: the first radius in
// decimal, ",", then one byte per further radius, the difference to the
// previous radius plus 127. Radii are hundredths of a millimetre; a text
// holds 1024 of them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace radius {

inline constexpr int kCount = 1024;
// The differences one byte carries: bytes 1 to 255. Byte 0 would end the
// text for a C-string reader.
inline constexpr int kMinStep = -126;
inline constexpr int kMaxStep = 128;

using Whole = std::array<int, kCount>;

// A radius cut toward zero; NaN gives 0 and values beyond the int range
// saturate, so no input is undefined.
int whole(double r);

// The radius text of radii[0..1023], with '\n' for a byte 10. A difference
// outside -126..+128 is clamped against the radius a reader restores, so a
// jump costs accuracy only until the radii meet again instead of shifting
// every later radius.
std::string encode(const double* radii);

// Reads a radius text as a text-mode reader sees it (a line break is one
// '\n'): blanks, a decimal integer, any one separator character, then 1023
// bytes. nullopt when the number is missing, fewer bytes follow, or a radius
// leaves the int range. Bytes after the 1023rd are ignored.
std::optional<Whole> decode(std::string_view text);

}  // namespace radius
