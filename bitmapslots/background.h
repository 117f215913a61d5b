// The library's background colour: it fills the screen in EcranBleu, the
// corners that a rotation uncovers and the area around an adjusted photo.
#pragma once

#include <cstdint>

namespace bimara {

inline constexpr std::uint8_t kBackgroundRed = 128;
inline constexpr std::uint8_t kBackgroundGreen = 128;
inline constexpr std::uint8_t kBackgroundBlue = 192;

}  // namespace bimara
