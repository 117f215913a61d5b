// Reading and writing the library's text files. Every write goes through a
// temporary file renamed over the target, so a failure leaves the previous
// file as it was; an append rewrites the file with the new text added.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace textfiles {

// The file's bytes as stored; nullopt when it cannot be read.
std::optional<std::string> read_stored(const std::string& path);

// Replaces the file with text written in text mode.
bool write_text(const std::string& path, std::string_view text);

// Adds text, written in text mode, at the end of the file; a missing file is
// created. False, leaving the file untouched, when the old content cannot be
// read or the new one cannot be written.
bool append_text(const std::string& path, std::string_view text);

}  // namespace textfiles
