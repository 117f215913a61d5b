// Numbers to and from text independently of the C locale, with the same
// digits on every build: "%d"- and "%.Nf"-style formatting (correctly
// rounded) and atoi/atof-style parsing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

std::string format_int(long long value);

// As printf("%.*f", decimals, value), but the decimal point is always '.'.
std::string format_fixed(double value, int decimals);

// As printf("%f").
inline std::string format_f(double value) { return format_fixed(value, 6); }

struct Parsed {
  double value = 0.0;
  std::size_t consumed = 0;  // 0 when no number was found
};

// The longest decimal number at the start of text, after blanks, as strtod
// reads it in the "C" locale ('.' as the decimal point, optional sign and
// exponent, "inf" and "nan"; hexadecimal forms are not numbers here).
Parsed parse_double_prefix(std::string_view text);

// atof: the leading number of the text, 0 when there is none.
inline double parse_double(std::string_view text) { return parse_double_prefix(text).value; }

// atoi-style: blanks, optional sign, decimal digits; saturates at the int
// range instead of overflowing. 0 when there are no digits.
int parse_int(std::string_view text);

// Strict forms: the whole text (surrounding blanks allowed) must be one
// number; false otherwise.
bool parse_double_exact(std::string_view text, double& out);
bool parse_int_exact(std::string_view text, int& out);

}  // namespace numtext
