/*
 * Upper-cases and compares single bytes by a fixed table, and trims blanks from a view. ASCII
 * letters and the block 0xE0 to 0xFE (except 0xF7) move down by 0x20, four other lower-case bytes
 * map to their capitals, and every other byte is returned unchanged.
 */
#include "common/ansi_text.h"

namespace ansi {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

char to_upper(char c) {
  // Widened to unsigned first, so that bytes above 0x7F compare as 0x80 to 0xFF rather than as
  // negative values.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  // à..þ to À..Þ, except ÷ (0xF7), which has no capital.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A:
      return '\x8A';  // š
    case 0x9C:
      return '\x8C';  // œ
    case 0x9E:
      return '\x8E';  // ž
    case 0xFF:
      return '\x9F';  // ÿ
    default:
      return c;
  }
}

std::string to_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = to_upper(c);
  return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  // Bytes are compared place by place, so texts of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_upper(a[i]) != to_upper(b[i])) return false;
  }
  return true;
}

std::string_view trim_blanks(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace ansi
