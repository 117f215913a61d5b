// Coefficient files made by hand for the tests and the benchmark: the bytes
// of a ".GBV" file laid out field by field, independently of the reader.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gbvtest {

struct Design {
  double reference_diameter = 512;  // tenths of a millimetre
  std::array<double, 4> positive{};
  std::array<double, 4> middle{};
  std::array<double, 7> negative{};
  // The part sizes written in the file; the coefficients written are the
  // arrays above whatever these say.
  std::int16_t dim_pos = 4, dim_mid = 4, dim_neg = 7;
};

// Every model the constant t: the thickness is t everywhere, for every
// power and blank (the diameter correction cancels).
inline Design constant_design(double t) {
  Design d;
  d.positive[0] = d.middle[0] = d.negative[0] = t;
  return d;
}

// A design whose three models depend on radius and power, with powers of
// two for coefficients so that hand-worked values are exact:
//   positive  40 - 4P + r^3/2^20 + r^2 P/2^14
//   middle    30 - 2P + r P/2^8 + P^2
//   negative  20 + r^2 P/2^14 - 3P + r^3 P/2^22 - P^3/2 + r P^2/2^10 + r^2 P^2/2^18
// At r = 64: positive 40.25 - 3.75P, middle 30 - 1.75P + P^2, negative
// 20 - 2.6875P + 0.078125P^2 - 0.5P^3. Between the half-diameters 256 and
// 128 the positive model changes by 14 + 3P and the middle one by P/2.
inline Design hand_design() {
  Design d;
  d.reference_diameter = 512;
  d.positive = {40, -4, 1.0 / (1 << 20), 1.0 / (1 << 14)};
  d.middle = {30, -2, 1.0 / (1 << 8), 1};
  d.negative = {20, 1.0 / (1 << 14), -3, 1.0 / (1 << 22), -0.5, 1.0 / (1 << 10), 1.0 / (1 << 18)};
  return d;
}

inline void put_le(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void put_double(std::vector<std::uint8_t>& out, double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  put_le(out, u, 8);
}

// The whole 185-byte file.
inline std::vector<std::uint8_t> gbv_bytes(const Design& d) {
  const std::string header = "Fichier de calcul d'\xe9paisseur de verres - Ver 1.2\n\x1a";
  std::vector<std::uint8_t> out(header.begin(), header.end());
  put_le(out, static_cast<std::uint16_t>(d.dim_pos), 2);
  put_le(out, static_cast<std::uint16_t>(d.dim_mid), 2);
  put_le(out, static_cast<std::uint16_t>(d.dim_neg), 2);
  put_double(out, d.reference_diameter);
  for (double c : d.positive) put_double(out, c);
  for (double c : d.middle) put_double(out, c);
  for (double c : d.negative) put_double(out, c);
  return out;
}

}  // namespace gbvtest
