// Numbers typed by users or written by other programs, as the parsers read
// them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto p = numtext::parse_double_prefix(text);
  if (p.consumed > size) __builtin_trap();
  (void)numtext::parse_int(text);
  double d;
  int i;
  (void)numtext::parse_double_exact(text, d);
  (void)numtext::parse_int_exact(text, i);
  (void)numtext::format_fixed(p.value, static_cast<int>(size % 8));
  return 0;
}
