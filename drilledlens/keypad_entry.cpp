/*
 * Turns a float into the keypad's display text, reads typed text back as a float, and keeps the
 * display while keys are pressed. The first accepted key clears the starting value. Every later
 * key is kept only when the whole text still fits the keypad's digit limits.
 */
#include "drilledlens/keypad_entry.h"

#include <cmath>

#include "common/float_text.h"
#include "common/number_text.h"

namespace rudevi {
namespace {

bool is_separator(char c) { return c == ',' || c == '.'; }

// Digits with at most one separator, within the keypad's digit limits.
bool fits(std::string_view text) {
  // A second separator ends up in the decimals part and fails the digit check. For example,
  // "1,2,3" splits into "1" and "2,3".
  const std::size_t sep = text.find_first_of(",.");
  const std::string_view whole = text.substr(0, sep);
  const std::string_view decimals = sep == std::string_view::npos ? std::string_view() : text.substr(sep + 1);
  for (std::string_view part : {whole, decimals}) {
    for (char c : part) {
      if (c < '0' || c > '9') return false;
    }
  }
  // "12345" is refused for its 5 integer digits, and "1,234" for its 3 decimals. A refused key
  // leaves the display unchanged.
  return whole.size() <= kKeypadIntegerDigits && decimals.size() <= kKeypadDecimals;
}

}  // namespace

std::string keypad_text(float value) { return numtext::format_general(value, 15, ','); }

std::optional<float> parse_keypad_text(std::string_view text) {
  // A cleared display therefore validates as 0.
  if (text.empty()) return 0.0f;
  std::string normal(text);
  for (char& c : normal) {
    if (is_separator(c)) c = '.';
  }
  double parsed = 0.0;
  if (!numtext::parse_double_exact(normal, parsed)) return std::nullopt;
  const auto value = static_cast<float>(parsed);
  // Both values are checked. For example, 1e300 is finite as a double but becomes infinity as a
  // float, so it gives nullopt.
  if (!std::isfinite(parsed) || !std::isfinite(value)) return std::nullopt;
  return value;
}

KeypadEntry::KeypadEntry(float initial) : display_(keypad_text(initial)) {}

void KeypadEntry::press_digit(char digit) {
  if (digit < '0' || digit > '9') return;
  append(digit);
}

void KeypadEntry::press_decimal() { append(','); }

void KeypadEntry::append(char c) {
  // A lone digit or a lone comma always fits, so the first valid key always replaces the starting
  // text.
  if (first_key_pending_) {
    display_.clear();
    first_key_pending_ = false;
  }
  std::string candidate = display_ + c;
  if (fits(candidate)) display_ = std::move(candidate);
}

}  // namespace rudevi
