// Integer arithmetic of the slot library as 32-bit registers do it: sums,
// differences and products wrap around instead of overflowing, so values
// from a caller can never cause undefined behaviour.
#pragma once

#include <cstdint>

namespace wrap32 {

inline std::int32_t from64(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
inline std::int32_t add(std::int32_t a, std::int32_t b) { return from64(std::int64_t{a} + b); }
inline std::int32_t sub(std::int32_t a, std::int32_t b) { return from64(std::int64_t{a} - b); }
inline std::int32_t mul(std::int32_t a, std::int32_t b) { return from64(std::int64_t{a} * b); }
inline std::int32_t neg(std::int32_t a) { return from64(-std::int64_t{a}); }
inline std::int32_t abs(std::int32_t a) { return a < 0 ? neg(a) : a; }
// Quotient truncated toward zero; b must not be 0. INT32_MIN / -1 wraps.
inline std::int32_t div(std::int32_t a, std::int32_t b) { return from64(std::int64_t{a} / b); }
// The low 16 bits read as a signed value.
inline std::int16_t low16(std::int32_t v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v)));
}

}  // namespace wrap32
