/*
 * Formats a double in a %G-like general form. to_chars gives correctly rounded scientific digits,
 * trailing zeros are dropped, and the exponent decides between fixed and E notation.
 */
#include "common/float_text.h"

#include <charconv>
#include <cmath>

#include "common/number_text.h"

namespace numtext {

std::string format_general(double value, int precision, char decimal_point) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";
  if (precision < 1) precision = 1;
  if (precision > 17) precision = 17;

  // d.ddde[+-]x, correctly rounded to `precision` significant digits.
  char buf[64];
  // precision - 1 digits after the point make precision significant digits in total; 64 bytes hold
  // 17 digits, the sign and the exponent.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const bool negative = sci.front() == '-';
  const std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // For 12.5 at precision 15, the scientific text is 1.25000000000000e+01. That leaves digits
  // "125" and exponent 1, which takes the fixed path with whole = 2 and gives "12.5".
  const int exponent = parse_int(sci.substr(e + 1));  // value = d.ddd x 10^exponent

  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= precision) {
    out += digits.front();
    if (digits.size() > 1) {
      out += decimal_point;
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += format_int(exponent);
    return out;
  }
  if (exponent < 0) {
    out += '0';
    out += decimal_point;
    // For 0.00123, the exponent is -3 and the digits are "123", so two zeros follow the point:
    // "0.00123".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out += digits;
    // For 1e14 at precision 15, the only digit is "1" and whole is 15, so fourteen zeros are
    // appended.
    out.append(whole - digits.size(), '0');
    return out;
  }
  out.append(digits, 0, whole);
  out += decimal_point;
  out.append(digits, whole, std::string::npos);
  return out;
}

}  // namespace numtext
