// Profile (INI) files read the way the Windows profile functions
// (GetPrivateProfileString) read them, which the catalogue files of the
// fitting station rely on:
// - section and key names are compared without regard to case, and blanks
//   around names (in the file and in the request) do not count;
// - blanks around a value do not count, and a value enclosed in a pair of
//   matching single or double quotes loses them;
// - the first section of a name is the only one searched, and in it the
//   first line of the key wins;
// - lines beginning with ';' are comments, lines without '=' hold no value;
// - a missing section, key or file gives the default, less its trailing
//   blanks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ini {

// The value of key in section of the profile text; nullopt when the file
// does not give one.
std::optional<std::string> find_value(std::string_view text, std::string_view section, std::string_view key);

// find_value, or the default without its trailing blanks.
std::string read_string(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view default_text);

// A profile file on disk, read afresh at every look-up, so a value is always
// the file's value at the moment it is asked for.
class File {
 public:
  explicit File(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  // The default when the file cannot be read.
  std::string read_string(std::string_view section, std::string_view key, std::string_view default_text) const;

 private:
  std::string path_;
};

}  // namespace ini
