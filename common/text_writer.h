// Builds the bytes of a text file whose lines end with CR LF, the way the
// system's text files are written on Windows, whatever the build.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace textfile {

class Writer {
 public:
  Writer& text(std::string_view s) {
    bytes_.append(s);
    return *this;
  }
  Writer& line(std::string_view s = {}) {
    bytes_.append(s);
    bytes_.append("\r\n");
    return *this;
  }
  Writer& integer(long long v);
  Writer& fixed(double v, int decimals);

  const std::string& str() const { return bytes_; }
  std::vector<std::uint8_t> bytes() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::string bytes_;
};

// Splits a text into lines, accepting CR LF and LF endings (and a last line
// without one).
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace textfile
