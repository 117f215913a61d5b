// The two weight calculations of the exports CalculPoidsPrecVerreCavVex and
// CalculPoidsVerreCavVex, from the host's arguments and CalcInputText to
// the CalcResultText. nullopt: no result for this call.
#pragma once

#include <optional>
#include <string>

#include "thickness/calc_text.h"
#include "thickness/call_args.h"

namespace galbex {

// Millimetres per photo pixel of the outline.
inline constexpr double kOutlineScale = 0.28;

// Each eye's centre lies at centre_h - offset: one outline serves both.
struct WeightArgs : OutlineLenses {
  int count = 0;                    // values per outline column, one more than the points
  const char* lens_code = nullptr;  // "CCP" concave, "CVP" convex
  const char* unit = nullptr;       // CalculPoidsVerreCavVex: "GRAMME", else percentages
};

// CalculPoidsPrecVerreCavVex: for the design numbered in the text, the
// weights (g) of both lenses without, then with, their thinnings. Every
// failure is shown; a result only when the last weight succeeded.
std::optional<std::string> DesignWeights(const WeightArgs& args, const CalcFields& input, const ShowMessage& show);

// CalculPoidsVerreCavVex: the weights of eight designs (concave designs 1
// to 8 for "CCP", convex 9 to 16 for "CVP") for both eyes, in grams or as
// percentages of each eye's heaviest. The first failure is shown; a result
// only when the last weight (eye 2, design 8) succeeded.
std::optional<std::string> CompareWeights(const WeightArgs& args, const CalcFields& input, const ShowMessage& show);

}  // namespace galbex
