/*
 * Formats integers and fixed-point numbers with std::to_chars and parses them with hand-written
 * blank and sign handling around std::from_chars or a digit loop, so no locale enters. The prefix
 * parsers return what they could read; the exact parsers take the same steps and then allow only
 * blanks to follow.
 */
#include "common/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace numtext {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t skip_blanks(std::string_view text, std::size_t i) {
  while (i < text.size() && is_blank(text[i])) ++i;
  return i;
}

}  // namespace

std::string format_int(long long value) {
  // 24 characters hold the 20 of the most negative long long, so to_chars cannot run out of room.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string format_fixed(double value, int decimals) {
  // A negative count takes printf's default of six decimals; more than 60 is clamped so the
  // 400-byte buffer always suffices.
  if (decimals < 0) decimals = 6;
  if (decimals > 60) decimals = 60;
  // Up to 309 integer digits, the point, the decimals and a sign.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return std::string();
  return std::string(buf, r.ptr);
}

Parsed parse_double_prefix(std::string_view text) {
  std::size_t i = skip_blanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // from_chars takes neither a '+' nor blanks; a second sign is not a number.
  if (i >= text.size() || text[i] == '+' || text[i] == '-') return {};
  double v = 0.0;
  auto r = std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
  // When from_chars takes nothing there is no number: the result is value 0 with consumed 0, as
  // for "  abc".
  if (r.ptr == text.data() + i) return {};
  // Out of range: strtod gives +-HUGE_VAL or 0; from_chars leaves v alone.
  if (r.ec == std::errc::result_out_of_range) {
    // Decide overflow or underflow from the exponent's sign and digits.
    std::string_view s(text.data() + i, static_cast<std::size_t>(r.ptr - (text.data() + i)));
    const std::size_t e = s.find_first_of("eE");
    // For example "1e-999" underflows to 0 and "1e999" overflows to HUGE_VAL; an over-long
    // mantissa with no exponent counts as overflow.
    const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
    v = tiny ? 0.0 : HUGE_VAL;
  }
  // consumed counts from the start of text, blanks and sign included: "  -2.5x" gives -2.5 with
  // consumed 6.
  return {negative ? -v : v, static_cast<std::size_t>(r.ptr - text.data())};
}

int parse_int(std::string_view text) {
  std::size_t i = skip_blanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Capping at INT_MAX+1 keeps v from overflowing and still lets "-2147483648" reach INT_MIN
    // exactly, while "99999999999" gives INT_MAX.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool parse_double_exact(std::string_view text, double& out) {
  Parsed p = parse_double_prefix(text);
  // Only blanks may follow the number: " 3.5 " is accepted, "3.5x" and "" are not.
  if (p.consumed == 0 || skip_blanks(text, p.consumed) != text.size()) return false;
  out = p.value;
  return true;
}

bool parse_int_exact(std::string_view text, int& out) {
  std::size_t i = skip_blanks(text, 0);
  std::size_t j = i;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
  std::size_t digits_start = j;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
  if (j == digits_start || skip_blanks(text, j) != text.size()) return false;
  long long v = 0;
  for (std::size_t k = digits_start; k < j; ++k) {
    v = v * 10 + (text[k] - '0');
    // Unlike parse_int, too many digits fail instead of saturating.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  // text[i] is a digit when no sign was given, so only a '-' there negates.
  if (text[i] == '-') v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace numtext
