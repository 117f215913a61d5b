// The system writes and reads its text files in the C library's text mode:
// a line break is stored as CR LF and read back as one '\n'. Texts are built
// with '\n' and converted once, at the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace textmode {

// What a text-mode write stores: each '\n' as CR LF, every other byte as is.
std::string to_file(std::string_view text);

// What a text-mode read gives back: each CR LF as '\n'; a CR alone stays.
std::string from_file(std::string_view stored);

}  // namespace textmode
