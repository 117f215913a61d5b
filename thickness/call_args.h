// What the exports' callers pass, as the portable cores take it: the
// host's texts stay plain pointers (any of them may be missing), and
// messages go back through a callback so that they are shown in the order
// of the evaluations.
#pragma once

#include <cstring>
#include <functional>
#include <string>

namespace galbex {

using ShowMessage = std::function<void(const std::string& text, const char* caption)>;

// One eye's blank and prescription, as texts.
struct EyeTexts {
  const char* blank_diameter = nullptr;  // millimetres
  const char* sphere = nullptr;          // dioptres
  const char* cylinder = nullptr;        // dioptres
  const char* axis = nullptr;            // degrees
};

inline constexpr int kEyes = 2;
inline constexpr int kDesignNames = 16;

// What the outline calculations share: where the lens centres lie on the
// photo (vertical centre_v, horizontal centre_h moved by each eye's
// offset), both eyes' texts and the 16 design names.
struct OutlineLenses {
  int centre_h = 0;
  int offset[kEyes] = {};
  int centre_v[kEyes] = {};
  EyeTexts eye[kEyes];
  const char* designs[kDesignNames] = {};
};

// Lens codes are told apart by their first three characters.
inline bool HasLensCode(const char* code, const char* expected) { return code && std::strncmp(code, expected, 3) == 0; }

}  // namespace galbex
