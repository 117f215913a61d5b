// Catalogue files written by other tools, as the profile reader reads them:
// a few fixed names, and names taken from the input itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ini::read_string(text, "ZUVEVA 1", "nom marque", "ERREUR1 ");
  (void)ini::find_value(text, " zuveva 12 ", "nombre de formes ");
  // The first line's pieces as section and key.
  const std::string_view first = text.substr(0, text.find('\n'));
  const std::size_t half = first.size() / 2;
  if (auto v = ini::find_value(text, first.substr(0, half), first.substr(half))) {
    if (v->size() > size) __builtin_trap();
  }
  return 0;
}
