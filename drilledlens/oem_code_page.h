// The OEM code pages a dBase table can be written in, translated to the
// Windows ANSI code page (1252) the module's texts use. A table names its
// code page through the language driver byte of its header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dbase {

enum class OemCodePage { None, Cp437, Cp850 };

// The OEM code page of a language driver byte; None for the ANSI drivers and
// for drivers whose code page is not translated (their texts stay as they
// are).
OemCodePage oem_code_page(std::uint8_t languageDriver);

// The same from a level 7 table's language driver name ("DB437US0",
// "DB850FR0"), for tables whose driver byte names no OEM code page.
OemCodePage oem_code_page(std::string_view languageDriverName);

// One byte in ANSI. Characters the ANSI code page lacks become a close
// look-alike (box drawing as '+', '-', '|', '=', Greek letters as a Latin
// letter) or '?'.
std::uint8_t to_ansi(OemCodePage page, std::uint8_t c);

// The text in ANSI; unchanged for None.
std::string to_ansi(OemCodePage page, std::string_view text);

}  // namespace dbase
