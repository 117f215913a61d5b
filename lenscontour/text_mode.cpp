/*
 * Converts between in-memory text with '\n' breaks and its stored CR LF form.
 */
#include "lenscontour/text_mode.h"

namespace textmode {

std::string to_file(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string from_file(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Only the CR is skipped; the LF that follows is copied on the next pass.
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') continue;
    out += stored[i];
  }
  return out;
}

}  // namespace textmode
