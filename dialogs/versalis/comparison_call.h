// What the host passes to Versalis and reads back, as the portable code
// takes it: the twenty float pointers become optional values (a null
// pointer is never read nor written), the texts stay plain pointers (null
// counts as empty).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/versalis/comparison_geometry.h"

namespace versalis {

inline constexpr int kVariantCount = 4;

using FloatArgs = std::array<std::optional<float>, kVariantCount>;

// The 35 arguments but the four unused integers; variant 1 at index 0.
struct CallArguments {
  float mm_per_pixel = 0.0f;
  const char* language_name = nullptr;
  std::int32_t initial_variant = 0;  // 1 to 4; another value selects nothing
  FloatArgs a;                       // bridge gap
  FloatArgs x;                       // left edge
  FloatArgs y;                       // top edge
  FloatArgs b;                       // lens zone width
  FloatArgs c;                       // lens zone height
  std::array<const char*, kVariantCount> names{};
  std::array<const char*, kVariantCount> labels{};
};

// A float from the host as whole pixels: truncated toward zero, missing or
// NaN as 0, clamped to 0..limit.
std::int64_t pixels_from(std::optional<float> value, std::int64_t limit);

// A variant's geometry from the arguments: x, a and b within the photo's
// width, y and c within its height, d = 0.
FrameGeometry geometry_from(const CallArguments& args, int index);

// The scale in millimetres per pixel; one that is not finite shows as 0.
float scale_from(float mm_per_pixel);

// What the host reads back for one variant: a, x, y, b as they stand and
// the shown height c + d in place of c.
struct WrittenBack {
  float a = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
};
WrittenBack written_back(const FrameGeometry& g);

}  // namespace versalis
