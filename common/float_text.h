// Floats shown the way the forms' platform shows them by default: the
// general format with up to 15 significant digits (fixed notation from
// 0.0001 to below 10^precision, scientific beyond, trailing zeros and a bare
// decimal point left out). Locale-free: the caller chooses the separator.
#pragma once

#include <string>

namespace numtext {

// 12.5 -> "12.5", 0.1f -> "0.100000001490116", 1e20 -> "1E20",
// 0.00001 -> "1E-5", NaN -> "NAN", infinities -> "INF" and "-INF".
std::string format_general(double value, int precision = 15, char decimal_point = '.');

}  // namespace numtext
