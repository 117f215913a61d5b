/*
 * Appends formatted numbers to the writer's byte buffer and splits text into lines.
 */
#include "common/text_writer.h"

#include "common/number_text.h"

namespace textfile {

Writer& Writer::integer(long long v) {
  bytes_.append(numtext::format_int(v));
  return *this;
}

Writer& Writer::fixed(double v, int decimals) {
  bytes_.append(numtext::format_fixed(v, decimals));
  return *this;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Lines end at '\n' with one preceding '\r' dropped, and a final '\n' adds no empty line:
  // "a\r\nb\n" gives "a" and "b", and empty text gives no lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = next;
  }
  return lines;
}

}  // namespace textfile
