// How the comparison dialog's values print in failed expectations.
#pragma once

#include <ostream>

#include "dialogs/versalis/comparison_geometry.h"

namespace versalis {

// gtest finds these PrintTo overloads by argument-dependent lookup because they share the types'
// namespace, so failed expectations print named fields.
inline void PrintTo(const FrameGeometry& g, std::ostream* os) {
  *os << "{a " << g.a << ", x " << g.x << ", y " << g.y << ", b " << g.b << ", c " << g.c << ", d " << g.d << "}";
}
inline void PrintTo(const FrameBox& b, std::ostream* os) {
  *os << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}
inline void PrintTo(const Zone& z, std::ostream* os) {
  *os << "{" << z.x << ", " << z.y << ", " << z.width << " x " << z.height << "}";
}
// Prints the right lens first, then the left, each through the Zone overload.
inline void PrintTo(const LensZones& z, std::ostream* os) {
  *os << "{right ";
  PrintTo(z.right, os);
  *os << ", left ";
  PrintTo(z.left, os);
  *os << "}";
}
// The flags print as 0 or 1, since the stream is not set to boolalpha.
inline void PrintTo(const EditsToUpdate& e, std::ostream* os) {
  *os << "{bridge " << e.bridge << ", width " << e.width << ", height " << e.height << "}";
}

}  // namespace versalis
