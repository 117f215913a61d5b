/*
 * Converts between 1024 radii and the delta-coded radius text. encode writes each step as the
 * clamped difference from the radius a reader rebuilds, and decode rebuilds the radii by adding
 * the bytes back, so decoding an encoded text gives exactly the radii encode tracked.
 */
#include "lenscontour/radius_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/number_text.h"

namespace radius {

int whole(double r) {
  if (std::isnan(r)) return 0;
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

std::string encode(const double* radii) {
  const int first = whole(radii[0]);
  std::string text = numtext::format_int(first);
  text += ',';
  long long restored = first;
  for (int k = 1; k < kCount; ++k) {
    // Radii 500 then 700: the difference 200 clamps to 128, giving byte 255 and restored value
    // 628, so a next radius of 700 is sent as 72, byte 199.
    const long long step = std::clamp<long long>(whole(radii[k]) - restored, kMinStep, kMaxStep);
    restored += step;
    text += static_cast<char>(static_cast<unsigned char>(step + 127));
  }
  return text;
}

std::optional<Whole> decode(std::string_view text) {
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops once the magnitude passes INT_MAX + 1, so long digit runs cannot overflow value, while
    // -2147483648 still parses.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (i == digits) return std::nullopt;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;

  // Skips one character of any kind; when the number ends the text, i passes the end, and the next
  // test catches that.
  ++i;  // the separator
  if (i > text.size() || text.size() - i < static_cast<std::size_t>(kCount - 1)) return std::nullopt;
  Whole radii{};
  radii[0] = static_cast<int>(value);
  for (int k = 1; k < kCount; ++k) {
    // Each byte less 127: byte 127 repeats the previous radius.
    value += static_cast<unsigned char>(text[i++]) - 127;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    radii[k] = static_cast<int>(value);
  }
  return radii;
}

}  // namespace radius
