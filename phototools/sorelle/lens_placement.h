// The LensPlacementText that the host leaves on the clipboard for Sorelle:
// x "," y "," d "," L. x and y are the top-left corner, in photo pixels, of
// the 230 x 230 square holding the right-eye lens; d is the horizontal
// offset from that square to the left-eye square; each is a decimal integer
// of one to three characters (leading blanks and a sign allowed, as atol
// reads them). L, the character right after the third comma, is the
// language letter; whatever follows it is ignored. "37,162,292,a" gives
// the defaults and French texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace sorelle {

// The squares' placement; the defaults stand when there is no usable text.
struct Placement {
  int x = 37;
  int y = 162;
  int d = 292;
  friend bool operator==(const Placement& a, const Placement& b) { return a.x == b.x && a.y == b.y && a.d == b.d; }
};

struct LensPlacementText {
  Placement placement;
  char language_letter = 0;
};

// At most this much of the clipboard text is read.
inline constexpr std::size_t kMaxPlacementText = 255;
inline constexpr std::size_t kMaxNumberChars = 3;

// The text read as above; nullopt when it does not have that form (fewer
// than three commas, a number field empty, longer than three characters or
// not wholly a number, or no letter after the third comma). The caller then
// treats it as no text: the "Impossible de charger les centres optiques..."
// box, the default placement and no language letter.
std::optional<LensPlacementText> parse_lens_placement(std::string_view text);

}  // namespace sorelle
