// The two thickness calculations of the exports CalculVerreCavVex and
// CalculEpaiPrecVerre, from the host's arguments to the CalcResultText.
// nullopt: no result for this call.
#pragma once

#include <optional>
#include <string>

#include "thickness/calc_text.h"
#include "thickness/call_args.h"

namespace galbex {

// CalculVerreCavVex: the thickness at one given point of each lens, for
// eight designs and both eyes.
struct PointThicknessArgs {
  const char* lens_code = nullptr;  // "CCE" concave, "CVE" convex
  float reference_power[kEyes] = {};
  float radius[kEyes] = {};  // tenths of a millimetre
  float angle[kEyes] = {};   // radians
  EyeTexts eye[kEyes];
  const char* designs[kDesignNames] = {};  // concave 1 to 8, convex 1 to 8
};

// 16 thicknesses (mm), eye 1 for designs 1 to 8 then eye 2; the first
// failure of the call is shown. A result only when the last evaluation
// (eye 2, design 8) succeeded; none for an unknown lens code.
std::optional<std::string> PointThicknesses(const PointThicknessArgs& args, const ShowMessage& show);

// CalculEpaiPrecVerre: the thinnest edge point of each lens along the frame
// outlines, for one design. Eye 1's centre lies at centre_h - offset[0],
// eye 2's at centre_h + offset[1].
struct ThinnestEdgeArgs : OutlineLenses {
  float scale = 0.0f;  // millimetres per outline unit
  int count = 0;       // values per column of the CalcInputText, one more than the points
  int design = 0;      // 1 to 16
};

// "T;distance;point" for each eye (mm, mm, number from 1), joined by ";".
// No message is ever shown. A result only when the last evaluation (eye 2's
// last point) succeeded.
std::optional<std::string> ThinnestEdges(const ThinnestEdgeArgs& args, const CalcFields& input);

}  // namespace galbex
