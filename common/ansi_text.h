// Single-byte Windows-1252 texts compared and cased as the system's ANSI
// functions do (CharUpperA, lstrcmpiA on plain letters): ASCII letters and
// the accented letters of the code page, each with its capital.
#pragma once

#include <string>
#include <string_view>

namespace ansi {

char to_upper(char c);
std::string to_upper(std::string_view text);

// Equal when they differ only in the case of letters.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Without the blanks (space, tab, CR, LF, VT, FF) at both ends, as the
// profile functions trim names and values.
std::string_view trim_blanks(std::string_view text);

}  // namespace ansi
