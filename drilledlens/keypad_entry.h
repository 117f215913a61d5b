// What the keypad shows and gives back. The display starts with the value
// the caller left (general format, 15 significant digits, decimal comma);
// the first key replaces it and later keys append. Typing stops at values
// that fit the keypad's use, at most 4 integer digits and 2 decimals.
// Validation accepts a decimal comma or point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rudevi {

inline constexpr int kKeypadIntegerDigits = 4;
inline constexpr int kKeypadDecimals = 2;

// 12.5 -> "12,5"; the single 0.1 -> "0,100000001490116".
std::string keypad_text(float value);

// The typed text as a single-precision value; an empty text gives 0.
// nullopt for anything that is not a finite decimal number.
std::optional<float> parse_keypad_text(std::string_view text);

class KeypadEntry {
 public:
  explicit KeypadEntry(float initial);

  const std::string& display() const { return display_; }
  bool first_key_pending() const { return first_key_pending_; }

  // Digit keys '0' to '9'; other characters are ignored.
  void press_digit(char digit);
  // The decimal key appends a comma.
  void press_decimal();
  // Empties the display; a pending first key stays pending.
  void clear() { display_.clear(); }
  // The value to give back; nullopt when the display is not a number (the
  // keypad then stays open).
  std::optional<float> validate() const { return parse_keypad_text(display_); }

 private:
  void append(char c);

  std::string display_;
  bool first_key_pending_ = true;
};

}  // namespace rudevi
